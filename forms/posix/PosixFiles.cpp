// SPDX-License-Identifier: MIT
// Naming and reading picture files on POSIX systems. Qt's QFile would block on a FIFO,
// so the file is opened without blocking and checked before it is read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "forms/Platform.h"

namespace forms {

namespace {

// Closes the descriptor however the read ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

// The message names the file in full. The reason comes first, before
// FullPath can change errno.
[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
  throw CannotOpenFile(FullPath(path), reason);
}

}  // namespace

std::string FullPath(const std::string& path) {
  std::error_code noWorkingFolder;
  const std::filesystem::path full = std::filesystem::absolute(path, noWorkingFolder);
  return noWorkingFolder ? path : full.lexically_normal().string();
}

std::vector<std::uint8_t> ReadRegularFile(const std::string& path, std::size_t limit) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) Refuse(path, std::strerror(errno));
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) Refuse(path, std::strerror(errno));
  if (S_ISDIR(status.st_mode)) Refuse(path, std::strerror(EISDIR));
  if (!S_ISREG(status.st_mode)) Refuse(path, "Not a regular file");

  const auto size = static_cast<std::size_t>(status.st_size);
  std::vector<std::uint8_t> bytes(std::min(size, limit) + (size > limit ? 1 : 0));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw std::runtime_error(std::strerror(errno));
    if (got == 0) break;  // the file shrank while we read it
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace forms
