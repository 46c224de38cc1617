// SPDX-License-Identifier: MIT
// Which buses would keep Qt waiting: sockets made here, silent or answering,
// named by D-Bus addresses of every form the probe reads.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "forms/qt/QtBuses.h"

namespace {

using namespace std::chrono_literals;

// A listening socket that never takes a connection, or takes each and
// answers its first words as a bus refusing the client would.
class Listener {
 public:
  Listener(int family, const sockaddr* address, socklen_t length, bool answers)
      : fd_(::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    EXPECT_EQ(::bind(fd_, address, length), 0) << std::strerror(errno);
    EXPECT_EQ(::listen(fd_, 8), 0);
    if (answers) {
      answering_ = std::thread([fd = fd_] {
        for (int client; (client = ::accept(fd, nullptr, nullptr)) >= 0; ::close(client)) {
          char first[64];
          if (::read(client, first, sizeof first) > 0) {
            const char reply[] = "REJECTED EXTERNAL\r\n";
            [[maybe_unused]] const ssize_t written = ::write(client, reply, sizeof reply - 1);
          }
        }
      });
    }
  }
  ~Listener() {
    ::shutdown(fd_, SHUT_RDWR);
    if (answering_.joinable()) answering_.join();
    ::close(fd_);
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  int Port() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
  }

 private:
  int fd_;
  std::thread answering_;
};

// A folder for the sockets, removed when the tests end.
std::string Folder() {
  static const struct Made {
    std::string path;
    Made() {
      std::string pattern = ::testing::TempDir() + "buses-XXXXXX";
      path = ::mkdtemp(pattern.data());
    }
    ~Made() { std::filesystem::remove_all(path); }
  } made;
  return made.path;
}

Listener UnixListener(const std::string& path, bool answers) {
  ::unlink(path.c_str());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  return Listener(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), sizeof address, answers);
}

Listener AbstractListener(const std::string& name, bool answers) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  return Listener(AF_UNIX, reinterpret_cast<const sockaddr*>(&address),
                  static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size()),
                  answers);
}

// Listens on a free loopback port.
Listener TcpListener(bool answers) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return Listener(AF_INET, reinterpret_cast<const sockaddr*>(&address), sizeof address, answers);
}

constexpr auto Deadline = 300ms;

TEST(Buses, ASocketThatTakesTheConnectionAndSaysNothingIsSilent) {
  const std::string silentPath = Folder() + "/silent";
  const Listener silent = UnixListener(silentPath, false);
  const Listener abstract =
      AbstractListener("vandrel-buses-test-" + std::to_string(::getpid()), false);
  const Listener tcp = TcpListener(false);
  std::string escaped = silentPath;
  escaped.replace(escaped.rfind('/'), 1, "%2f");
  const std::string addresses[] = {
      "unix:path=" + silentPath,
      "unix:abstract=vandrel-buses-test-" + std::to_string(::getpid()),
      "tcp:host=127.0.0.1,port=" + std::to_string(tcp.Port()),
      "unix:path=" + escaped,
      "unix:path=" + silentPath + ",guid=0123456789abcdef",
      // libdbus takes the first entry it can connect to.
      "unix:path=" + Folder() + "/nobody;unix:path=" + silentPath,
  };
  for (const std::string& address : addresses) {
    EXPECT_FALSE(forms::qt::BusAnswers(address, Deadline)) << address;
  }
}

TEST(Buses, ABusThatAnswersRefusesOrCannotBeReachedKeepsNobodyWaiting) {
  const std::string answeringPath = Folder() + "/answering";
  const Listener answering = UnixListener(answeringPath, true);
  const std::string silentPath = Folder() + "/silent-second";
  const Listener silent = UnixListener(silentPath, false);
  const std::string addresses[] = {
      "unix:path=" + answeringPath,
      "unix:path=" + Folder() + "/nobody",
      "unix:path=" + answeringPath + ";unix:path=" + silentPath,
      "disabled:",
      "autolaunch:",
      "no address at all",
      "",
  };
  for (const std::string& address : addresses) {
    EXPECT_TRUE(forms::qt::BusAnswers(address, Deadline)) << address;
  }
}

}  // namespace
