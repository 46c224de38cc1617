// SPDX-License-Identifier: MIT
#include "forms/qt/QtBuses.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

namespace forms::qt {

namespace {

using Clock = std::chrono::steady_clock;

// One entry of an address: its kind and its key=value pairs, unescaped.
struct Entry {
  std::string kind;
  std::map<std::string, std::string> values;
};

// Values spell bytes outside a small set as %xx.
std::string Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned value = 0;
    if (text[i] == '%' && i + 3 <= text.size() &&
        std::from_chars(&text[i + 1], &text[i + 3], value, 16).ptr == &text[i + 3]) {
      plain += static_cast<char>(value);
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
  // The user, for SASL's EXTERNAL, is the uid's decimal digits in hex.
  std::string hexUid;
  for (const char digit : std::to_string(::getuid())) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(digit));
    hexUid += pair;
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

// Whether the bus at `reached` answers; none when nothing could be reached.
std::optional<bool> Judged(const Socket& socket, Reached reached, Clock::time_point deadline) {
  switch (reached) {
    case Reached::No: return std::nullopt;
    case Reached::Waiting: return false;
    case Reached::Connected: return Answers(socket, deadline);
  }
  return std::nullopt;
}

std::optional<bool> EntryAnswers(const Entry& entry, Clock::time_point deadline) {
  if (entry.kind == "unix") {
    const Socket socket(::socket(AF_UNIX, SocketFlags, 0));
    return Judged(socket, ConnectUnix(socket, entry, deadline), deadline);
  }
  const auto port = entry.values.find("port");
  if (entry.kind != "tcp" || port == entry.values.end()) return std::nullopt;
  const auto host = entry.values.find("host");
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_ADDRCONFIG;
  addrinfo* found = nullptr;
  const char* hostName = host == entry.values.end() ? "localhost" : host->second.c_str();
  if (::getaddrinfo(hostName, port->second.c_str(), &hints, &found) != 0) return std::nullopt;
  std::optional<bool> answers;
  for (const addrinfo* each = found; each != nullptr && !answers; each = each->ai_next) {
    const Socket socket(::socket(each->ai_family, SocketFlags, 0));
    answers = Judged(socket, Connect(socket, each->ai_addr, each->ai_addrlen, deadline), deadline);
  }
  ::freeaddrinfo(found);
  return answers;
}

}  // namespace

bool BusAnswers(const std::string& address, std::chrono::milliseconds deadline) {
  const Clock::time_point until = Clock::now() + deadline;
  std::string_view rest = address;
  // libdbus takes the first entry it can connect to.
  while (!rest.empty()) {
    const std::size_t semicolon = rest.find(';');
    const std::optional<bool> answers = EntryAnswers(Parsed(rest.substr(0, semicolon)), until);
    if (answers) return *answers;
    rest.remove_prefix(semicolon == std::string_view::npos ? rest.size() : semicolon + 1);
  }
  return true;
}

}  // namespace forms::qt
