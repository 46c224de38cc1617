// SPDX-License-Identifier: MIT
#include "forms/Application.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "forms/LowerCase.h"
#include "forms/bitmap/BitmapLoading.h"

namespace forms {

std::string TitleFromExecutable(std::string_view executablePath) {
  std::string_view name = executablePath;
  if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  if (const auto dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) {
    name = name.substr(0, dot);
  }
  return LowerCaseAfterFirst(name);
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Compared unsigned, so a closing UTF-8 byte also gets the stop; "!" and ")" sort lower and get
  // none.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

int TApplication::Run() {
  assert(!forms_.empty() && "create the main form before running");
  // The first form made is the main one, so CreateForm must come before Run.
  return RunLoop(*forms_.front());
}

void TApplication::HandleException(const std::exception& error) noexcept {
  ShowErrorBox(title_, ErrorBoxText(error.what()));
}

// A picture too large to read fails as an allocation would: with the
// system's words for it rather than the library's.
TPicture TApplication::LoadBitmapFile(const std::string& path) {
  try {
    return ReadBitmap(*OpenPictureFile(path));
  } catch (const std::bad_alloc&) {
    throw std::runtime_error(OutOfMemoryText());
  }
}

std::optional<TPicture> TApplication::LoadBitmapFile(const std::string& path, BitmapReader& reader,
                                                     Extent shown) {
  try {
    return reader.Read(*OpenPictureFile(path), shown);
  } catch (const std::bad_alloc&) {
    throw std::runtime_error(OutOfMemoryText());
  }
}

TPicture TApplication::BuiltInBitmap(std::string_view name) {
  const std::unique_ptr<TPictureFile> file = OpenBuiltInBitmap(name);
  try {
    return ReadBitmap(*file);
  } catch (const std::runtime_error&) {
    throw std::logic_error("built-in bitmap " + std::string(name) + " is unreadable");
  }
}

}  // namespace forms
