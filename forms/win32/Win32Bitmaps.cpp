// SPDX-License-Identifier: MIT
// Built-in bitmaps on Windows: the program's RCDATA resources, the bitmap
// files as they are, read where they lie as a file in memory. GDI decodes
// none of them: every front end shows the codec's pixels. And the system's words for a lack of
// memory.
#include <span>
#include <stdexcept>
#include <string>

#include "forms/bitmap/MemoryFile.h"
#include "forms/win32/WideText.h"
#include "forms/win32/Win32Application.h"
#include "forms/win32/WinApi.h"

namespace forms::win32 {

std::unique_ptr<TPictureFile> Win32Application::OpenBuiltInBitmap(std::string_view name) {
  // A resource lives as long as the program; it needs no release.
  const HMODULE program = GetModuleHandleW(nullptr);
  const HRSRC found = FindResourceW(program, Widen(name).c_str(), RT_RCDATA);
  const HGLOBAL loaded = found == nullptr ? nullptr : LoadResource(program, found);
  const void* bytes = loaded == nullptr ? nullptr : LockResource(loaded);
  if (bytes == nullptr) {
    throw std::logic_error("built-in bitmap " + std::string(name) + " is missing");
  }
  return std::make_unique<MemoryFile>(
      std::span(static_cast<const std::uint8_t*>(bytes), SizeofResource(program, found)));
}

// As the system says it.
std::string Win32Application::OutOfMemoryText() const {
  return SystemMessage(ERROR_NOT_ENOUGH_MEMORY);
}

}  // namespace forms::win32
