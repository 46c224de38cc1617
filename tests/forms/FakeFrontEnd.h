// SPDX-License-Identifier: MIT
// A front end that records instead of showing: for testing the forms core
// without any toolkit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/Application.h"
#include "forms/FileMessages.h"
#include "forms/bitmap/MemoryFile.h"
#include "tests/support/TrickleFile.h"

using AccessibleNews = std::vector<std::pair<const forms::TControl*, forms::AccessibleChange>>;

class FakeHost final : public forms::TFormHost {
 public:
  FakeHost(std::vector<forms::Rect>& invalidated, AccessibleNews& news,
           std::vector<std::string>& announced)
      : invalidated_(invalidated), news_(news), announced_(announced) {}
  void Invalidate(const forms::Rect& area) override { invalidated_.push_back(area); }
  void AccessibleChanged(const forms::TControl& control, forms::AccessibleChange change) override {
    news_.emplace_back(&control, change);
  }
  void Announce(std::string_view text) override { announced_.emplace_back(text); }
  // Every character is six pixels wide.
  int TextWidth(std::string_view text, const forms::TFont&) const override {
    return static_cast<int>(text.size()) * 6;
  }

 private:
  std::vector<forms::Rect>& invalidated_;
  AccessibleNews& news_;
  std::vector<std::string>& announced_;
};

// Where each read of a file began and ended: [from, to), empty for a read at the end.
using Reads = std::vector<std::pair<std::size_t, std::size_t>>;

// A file in memory that writes down each of its reads, as a system call
// each; what it passes over leaves a gap between them.
class CountingFile final : public forms::TPictureFile {
 public:
  CountingFile(std::span<const std::uint8_t> bytes, std::size_t length, Reads& reads)
      : file_(bytes, length), length_(std::min(length, bytes.size())), reads_(reads) {}

  std::uint64_t Size() const override { return file_.Size(); }
  std::size_t Read(std::span<std::uint8_t> into) override {
    const std::size_t got = file_.Read(into);
    reads_.emplace_back(at_, at_ + got);
    at_ += got;
    return got;
  }
  void Skip(std::uint64_t bytes) override {
    file_.Skip(bytes);
    at_ = static_cast<std::size_t>(std::min<std::uint64_t>(at_ + bytes, length_));
  }

 private:
  TrickleFile file_;
  std::size_t length_;
  Reads& reads_;
  std::size_t at_ = 0;
};

class FakeApplication final : public forms::TApplication {
 public:
  FakeApplication() : TApplication("Fake") {}

  std::vector<std::string> errorBoxes;  // "title: message"
  std::vector<forms::Rect> invalidated;
  AccessibleNews accessibleNews;       // what the form told assistive tools had changed
  std::vector<std::string> announced;  // what it had them say
  std::map<std::string, std::vector<std::uint8_t>> files;  // the picture files there are
  std::map<std::string, std::size_t> shrunk;               // files cut to this length once opened
  Reads reads;                                             // of every file opened
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> builtIns;  // the bitmaps built in

 protected:
  std::unique_ptr<forms::TPictureFile> OpenBuiltInBitmap(std::string_view name) override {
    const auto found = builtIns.find(name);
    if (found == builtIns.end()) {
      throw std::logic_error("built-in bitmap " + std::string(name) + " is missing");
    }
    return std::make_unique<forms::MemoryFile>(found->second);
  }
  std::unique_ptr<forms::TFormHost> MakeHost(forms::TForm&) override {
    return std::make_unique<FakeHost>(invalidated, accessibleNews, announced);
  }
  int RunLoop(forms::TForm&) override { return 0; }
  void ShowErrorBox(const std::string& title, const std::string& message) override {
    errorBoxes.push_back(title + ": " + message);
  }
  std::string OutOfMemoryText() const override { return "Out of memory"; }
  // Files are named as given.
  std::unique_ptr<forms::TPictureFile> OpenPictureFile(const std::string& path) override {
    const auto file = files.find(path);
    if (file == files.end()) throw forms::CannotOpenFile(path, "No such file or directory");
    const auto cut = shrunk.find(path);
    return std::make_unique<CountingFile>(
        file->second, cut == shrunk.end() ? file->second.size() : cut->second, reads);
  }
};
