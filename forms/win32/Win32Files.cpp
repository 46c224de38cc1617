// SPDX-License-Identifier: MIT
// Naming and reading picture files on Windows. Only files on disk are read:
// a pipe or a device could block or never end. A folder does not open at all
// without FILE_FLAG_BACKUP_SEMANTICS: the system refuses it itself.
#include "forms/win32/Win32Files.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "forms/FileMessages.h"
#include "forms/win32/WideText.h"
#include "forms/win32/WinApi.h"

namespace forms::win32 {

namespace {

// Closes the handle however the read ends.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(FileHandle&& other) noexcept
      : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  FileHandle& operator=(FileHandle&&) = delete;
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

class Win32File final : public TPictureFile {
 public:
  Win32File(FileHandle file, std::uint64_t size) : file_(std::move(file)), size_(size) {}

  std::uint64_t Size() const override { return size_; }

  std::size_t Read(std::span<std::uint8_t> into) override {
    // ReadFile counts in 32 bits.
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(into.size(), 1 << 20));
    DWORD got = 0;
    if (!ReadFile(file_.Get(), into.data(), wanted, &got, nullptr)) {
      throw std::runtime_error(SystemMessage(GetLastError()));
    }
    return got;
  }

  void Skip(std::uint64_t bytes) override {
    LARGE_INTEGER distance{};
    distance.QuadPart = static_cast<LONGLONG>(bytes);
    if (!SetFilePointerEx(file_.Get(), distance, nullptr, FILE_CURRENT)) {
      throw std::runtime_error(SystemMessage(GetLastError()));
    }
  }

 private:
  FileHandle file_;
  std::uint64_t size_;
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
  const std::wstring relative = Widen(path);
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFullPathNameW(relative.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return path;  // no full name: the path as given
    if (length < full.size()) return Narrow({full.data(), length});
    full.resize(length);  // the size it needs, its terminating zero included
  }
}

std::unique_ptr<TPictureFile> OpenRegularFile(const std::string& path) {
  FileHandle file(CreateFileW(Widen(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE) Refuse(path, SystemMessage(GetLastError()));
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) Refuse(path, "Not a regular file");
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size)) Refuse(path, SystemMessage(GetLastError()));
  return std::make_unique<Win32File>(std::move(file), static_cast<std::uint64_t>(size.QuadPart));
}

}  // namespace forms::win32
