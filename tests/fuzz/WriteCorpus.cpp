// Writes the fuzzer's starting corpus into the folder given: one file for each
// kind of bitmap the picture loader reads, from the loader tests' samples.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/SampleBitmaps.h"

int main(int argc, char** argv) {
  using namespace sample_bitmaps;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::vector<std::pair<std::string, Bytes>> samples = {
      {"one-bit", FileOf(Monochrome)},
      {"four-bits", FileOf(WithBits(Indexed, 4))},
      {"eight-bits", FileOf(Indexed)},
      {"run-length-eight-bits", Rle8File(Rle8Stream)},
      {"run-length-four-bits",
       FileOf(WithBits(RunLengthPicture, 4), Rle4Stream, bitmap_writer::Rle4)},
      {"sixteen-bits", FileOf(FiveBitChannels)},
      {"sixteen-bit-fields", FileOf(SixBitGreen)},
      {"twenty-four-bits", FileOf(TrueColour)},
      {"thirty-two-bits", FileOf(WithBits(TrueColour, 32))},
      {"thirty-two-bit-fields", FileOf(ReversedBitFields)},
      {"top-down", FileOf(TopDown(TrueColour))},
      {"old-header", CoreFileOf(TrueColour)},
  };
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const auto& [name, bytes] : samples) {
    std::ofstream out(folder / (name + ".bmp"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], name.c_str());
      return 1;
    }
  }
  return 0;
}
