// Writes the fuzzer's starting corpus into the folder given: one file for each
// kind of bitmap the picture loader reads, from the loader tests' samples.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/SampleBitmaps.h"

int main(int argc, char** argv) {
  using namespace sample_bitmaps;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  std::vector<Sample> samples(std::begin(Samples), std::end(Samples));
  samples.insert(samples.end(), std::begin(LinuxSamples), std::end(LinuxSamples));
  for (const Sample& sample : samples) {
    std::ofstream out(folder / (std::string(sample.name) + ".bmp"),
                      std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(sample.file.data()),
              static_cast<std::streamsize>(sample.file.size()));
    if (!out) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], sample.name);
      return 1;
    }
  }
  return 0;
}
