// SPDX-License-Identifier: MIT
// The list of outputs. Portrait files are named as the window reads them.
#include "Catalog.h"

#include <fstream>
#include <iostream>

#include "Background.h"
#include "BmpWriter.h"
#include "Decorations.h"
#include "IcoWriter.h"
#include "Icon.h"
#include "Keying.h"
#include "Palette.h"
#include "PngWriter.h"
#include "Portraits.h"
#include "window/PictureFiles.h"

namespace artgen {

namespace {

// Renders the artwork and writes it under a root directory. AllBitmaps draws the BMP pictures in
// memory and pairs each with a relative path; WriteArtwork encodes those, then draws the icons and
// stores them as PNG, keyed BMP and one ICO. Files go out through WriteFile, which creates the
// parent directories and reports a failed stream on stderr. A failure does not stop the run: it is
// remembered in one flag that becomes the result.
bool WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (out) return true;
  std::cerr << "artgen: cannot write " << file.string() << '\n';
  return false;
}

}  // namespace

std::vector<NamedBitmap> AllBitmaps() {
  std::vector<NamedBitmap> bitmaps;
  for (const Portrait& portrait : Portraits) {
    for (const PortraitState state :
         {PortraitState::Normal, PortraitState::Hover, PortraitState::Selected}) {
      bitmaps.push_back({PortraitFile(portrait.which, state), RenderPortrait(portrait, state)});
    }
  }
  bitmaps.push_back({"graph/vandrel.bmp", RenderBackground()});
  bitmaps.push_back({"window/builtin/TrubaHor.bmp", RenderHorizontalPipe()});
  bitmaps.push_back({"window/builtin/TrubaLeft.bmp", RenderLeftPipe()});
  bitmaps.push_back({"window/builtin/TrubaRight.bmp", RenderRightPipe()});
  bitmaps.push_back({"window/builtin/LogoVandrel.bmp", RenderNamePlaque()});
  bitmaps.push_back({"window/builtin/LogoPellory.bmp", RenderMakerPlaque()});
  return bitmaps;
}

bool WriteArtwork(const std::filesystem::path& root) {
  // In the updates of ok the write stands left of &&, so it still runs after an earlier failure;
  // the other order would skip the remaining files.
  bool ok = true;
  for (const NamedBitmap& bitmap : AllBitmaps())
    ok = WriteFile(root / bitmap.path, EncodeBmp(bitmap.image)) && ok;

  // The PNGs are the desktop's; the window shows the same icon keyed, as a bitmap its own loader
  // reads, so that starting needs no image reader of the toolkit's.
  std::vector<QImage> icons;
  for (const int size : IconSizes) {
    icons.push_back(RenderIcon(size));
    const std::string name = "vandrel-" + std::to_string(size);
    ok = WriteFile(root / "app/icons" / (name + ".png"), EncodePng(icons.back())) && ok;
    // EncodeBmp ignores alpha, so the see-through corners must be filled with the key colour
    // first.
    ok = WriteFile(root / "app/icons" / (name + ".bmp"),
                   EncodeBmp(FlattenWithKey(icons.back(), MagentaKey))) &&
         ok;
  }
  // Takes the unkeyed images, since EncodeIco builds its mask from their alpha.
  ok = WriteFile(root / "app/icons/vandrel.ico", EncodeIco(icons)) && ok;
  const auto writePngIcon = [&](int size) {
    ok = WriteFile(root / "app/icons" / ("vandrel-" + std::to_string(size) + ".png"),
                   EncodePng(RenderIcon(size))) &&
         ok;
  };
  for (const int size : LauncherIconSizes) writePngIcon(size);
  for (const int size : WebIconSizes) writePngIcon(size);
  return ok;
}

}  // namespace artgen
