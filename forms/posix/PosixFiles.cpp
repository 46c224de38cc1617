// SPDX-License-Identifier: MIT
// Naming and reading picture files on POSIX systems. Qt's QFile would block on a FIFO,
// so the file is opened without blocking and checked before it is read.
#include "forms/posix/PosixFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "forms/FileMessages.h"

namespace forms::posix {

namespace {

// Closes the descriptor however the read ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

class PosixFile final : public TPictureFile {
 public:
  PosixFile(FileDescriptor file, std::uint64_t size) : file_(std::move(file)), size_(size) {}

  std::uint64_t Size() const override { return size_; }

  std::size_t Read(std::span<std::uint8_t> into) override {
    for (;;) {
      const ssize_t got = ::read(file_.Get(), into.data(), into.size());
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) throw std::runtime_error(std::strerror(errno));
    }
  }

  void Skip(std::uint64_t bytes) override {
    if (::lseek(file_.Get(), static_cast<off_t>(bytes), SEEK_CUR) < 0) {
      throw std::runtime_error(std::strerror(errno));
    }
  }

 private:
  FileDescriptor file_;
  std::uint64_t size_;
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

std::unique_ptr<TPictureFile> OpenRegularFile(const std::string& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) Refuse(path, std::strerror(errno));
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) Refuse(path, std::strerror(errno));
  if (S_ISDIR(status.st_mode)) Refuse(path, std::strerror(EISDIR));
  if (!S_ISREG(status.st_mode)) Refuse(path, "Not a regular file");
  return std::make_unique<PosixFile>(std::move(file), static_cast<std::uint64_t>(status.st_size));
}

}  // namespace forms::posix
