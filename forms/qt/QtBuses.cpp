// SPDX-License-Identifier: MIT
#include "forms/qt/QtBuses.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string_view>

namespace forms::qt {

namespace {

using Clock = std::chrono::steady_clock;

// One entry of an address: its kind and its key=value pairs, unescaped.
struct Entry {
  std::string kind;
  std::map<std::string, std::string> values;
};

std::string Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string hex(text.substr(i + 1, std::min<std::size_t>(2, text.size() - i - 1)));
    if (text[i] == '%' && hex.size() == 2 && std::isxdigit(static_cast<unsigned char>(hex[0])) &&
        std::isxdigit(static_cast<unsigned char>(hex[1]))) {
      plain += static_cast<char>(std::strtol(hex.c_str(), nullptr, 16));
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

Entry Parsed(std::string_view text) {
  Entry entry;
  const std::size_t colon = text.find(':');
  entry.kind = std::string(text.substr(0, colon));
  if (colon == std::string_view::npos) return entry;
  text.remove_prefix(colon + 1);
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view pair = text.substr(0, comma);
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos) {
      entry.values[std::string(pair.substr(0, equals))] = Unescaped(pair.substr(equals + 1));
    }
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
  }
  return entry;
}

class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Fd() const { return fd_; }

 private:
  int fd_;
};

int RemainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Whether `events` came on `fd` before the deadline; an error or a hang-up
// counts as coming, since the caller only asks whether it would wait.
bool Ready(int fd, short events, Clock::time_point deadline) {
  pollfd watched{fd, events, 0};
  for (;;) {
    const int found = ::poll(&watched, 1, RemainingMs(deadline));
    if (found >= 0) return found > 0;
    if (errno != EINTR) return true;
  }
}

enum class Reached { No, Connected, Waiting };

// Starts a connection to `address` of `length` on a non-blocking socket.
Reached Connect(const Socket& socket, const sockaddr* address, socklen_t length,
                Clock::time_point deadline) {
  if (socket.Fd() < 0) return Reached::No;
  if (::connect(socket.Fd(), address, length) == 0) return Reached::Connected;
  // A full queue of a socket nobody takes from: libdbus would block on it.
  if (errno == EAGAIN) return Reached::Waiting;
  if (errno != EINPROGRESS) return Reached::No;
  if (!Ready(socket.Fd(), POLLOUT, deadline)) return Reached::Waiting;
  int error = 0;
  socklen_t size = sizeof error;
  ::getsockopt(socket.Fd(), SOL_SOCKET, SO_ERROR, &error, &size);
  return error == 0 ? Reached::Connected : Reached::No;
}

// Whether the bus at `socket` says anything to the client's first line.
bool Answers(const Socket& socket, Clock::time_point deadline) {
  char hexUid[2 * 16 + 1];
  const std::string uid = std::to_string(::getuid());
  for (std::size_t i = 0; i < uid.size() && i < 16; ++i) {
    std::snprintf(hexUid + 2 * i, 3, "%02x", static_cast<unsigned char>(uid[i]));
  }
  const std::string hello = std::string(1, '\0') + "AUTH EXTERNAL " + hexUid + "\r\n";
  if (::send(socket.Fd(), hello.data(), hello.size(), MSG_NOSIGNAL) < 0) return true;
  return Ready(socket.Fd(), POLLIN, deadline);
}

constexpr int SocketFlags = SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC;

Reached ConnectUnix(const Socket& socket, const Entry& entry, Clock::time_point deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const auto path = entry.values.find("path");
  const auto abstract = entry.values.find("abstract");
  const std::string* name = path != entry.values.end()       ? &path->second
                            : abstract != entry.values.end() ? &abstract->second
                                                             : nullptr;
  const std::size_t offset = path != entry.values.end() ? 0 : 1;  // abstract: a leading nul
  if (name == nullptr || name->size() + offset >= sizeof address.sun_path) return Reached::No;
  std::memcpy(address.sun_path + offset, name->data(), name->size());
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name->size());
  return Connect(socket, reinterpret_cast<const sockaddr*>(&address), length, deadline);
}

}  // namespace

bool BusAnswers(const std::string& address, std::chrono::milliseconds deadline) {
  const Clock::time_point until = Clock::now() + deadline;
  std::string_view rest = address;
  // libdbus takes the first entry it can connect to.
  while (!rest.empty()) {
    const std::size_t semicolon = rest.find(';');
    const Entry entry = Parsed(rest.substr(0, semicolon));
    rest.remove_prefix(semicolon == std::string_view::npos ? rest.size() : semicolon + 1);
    if (entry.kind == "unix") {
      const Socket socket(::socket(AF_UNIX, SocketFlags, 0));
      switch (ConnectUnix(socket, entry, until)) {
        case Reached::No: continue;
        case Reached::Waiting: return false;
        case Reached::Connected: return Answers(socket, until);
      }
    } else if (entry.kind == "tcp") {
      const auto host = entry.values.find("host");
      const auto port = entry.values.find("port");
      if (port == entry.values.end()) continue;
      addrinfo hints{};
      hints.ai_socktype = SOCK_STREAM;
      hints.ai_flags = AI_ADDRCONFIG;
      addrinfo* found = nullptr;
      const char* hostName = host == entry.values.end() ? "localhost" : host->second.c_str();
      if (::getaddrinfo(hostName, port->second.c_str(), &hints, &found) != 0) continue;
      for (const addrinfo* each = found; each != nullptr; each = each->ai_next) {
        const Socket socket(::socket(each->ai_family, SocketFlags, 0));
        const Reached reached = Connect(socket, each->ai_addr, each->ai_addrlen, until);
        if (reached == Reached::No) continue;
        const bool answers = reached == Reached::Connected && Answers(socket, until);
        ::freeaddrinfo(found);
        return answers;
      }
      ::freeaddrinfo(found);
    }
  }
  return true;
}

}  // namespace forms::qt
