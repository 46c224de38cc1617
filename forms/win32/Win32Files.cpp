// SPDX-License-Identifier: MIT
// Naming and reading picture files on Windows. Only files on disk are read:
// a pipe or a device could block or never end. A folder does not open at all
// without FILE_FLAG_BACKUP_SEMANTICS: the system refuses it itself.
#include <algorithm>

#include "forms/Platform.h"
#include "forms/win32/WideText.h"
#include "forms/win32/WinApi.h"

namespace forms {

namespace {

// Closes the handle however the read ends.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

// The message names the file in full. The reason comes first, before
// FullPath can change the last error.
[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
  throw CannotOpenFile(FullPath(path), reason);
}

}  // namespace

// std::filesystem would do too, but it brings most of a megabyte of locale
// code into the program; the system resolves the path as well.
std::string FullPath(const std::string& path) {
  const std::wstring relative = win32::Widen(path);
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFullPathNameW(relative.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return path;  // no full name: the path as given
    if (length < full.size()) return win32::Narrow({full.data(), length});
    full.resize(length);  // the size it needs, its terminating zero included
  }
}

std::vector<std::uint8_t> ReadRegularFile(const std::string& path, std::size_t limit) {
  using win32::SystemMessage;
  const FileHandle file(CreateFileW(win32::Widen(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE) Refuse(path, SystemMessage(GetLastError()));
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) Refuse(path, "Not a regular file");
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size)) Refuse(path, SystemMessage(GetLastError()));

  const auto fileSize = static_cast<std::uint64_t>(size.QuadPart);
  std::vector<std::uint8_t> bytes(fileSize > limit ? limit + 1
                                                   : static_cast<std::size_t>(fileSize));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1 << 20));
    DWORD got = 0;
    if (!ReadFile(file.Get(), bytes.data() + filled, wanted, &got, nullptr)) {
      throw std::runtime_error(SystemMessage(GetLastError()));
    }
    if (got == 0) break;  // the file shrank while we read it
    filled += got;
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace forms
