// SPDX-License-Identifier: MIT
// A front end with no screen and no loop, so that a floor can make the main
// window's object and take every place, caption and font from the window
// itself rather than from a copy of its layout. Files are read from the
// working directory; built-in bitmaps are opened by the function given.
#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "forms/Application.h"
#include "forms/posix/PosixFiles.h"

class LayoutApplication final : public forms::TApplication {
 public:
  using BuiltIns = std::function<std::unique_ptr<forms::TPictureFile>(std::string_view)>;

  explicit LayoutApplication(BuiltIns builtIns)
      : TApplication("layout"), builtIns_(std::move(builtIns)) {}

 protected:
  std::unique_ptr<forms::TPictureFile> OpenBuiltInBitmap(std::string_view name) override {
    return builtIns_(name);
  }
  std::unique_ptr<forms::TFormHost> MakeHost(forms::TForm&) override {
    return std::make_unique<NoScreen>();
  }
  int RunLoop(forms::TForm&) override { return 0; }
  // A floor has no error path: a failed load ends the run.
  void ShowErrorBox(const std::string&, const std::string&) override { std::exit(1); }
  std::string OutOfMemoryText() const override { return "out of memory"; }
  std::unique_ptr<forms::TPictureFile> OpenPictureFile(const std::string& path) override {
    return forms::posix::OpenRegularFile(path);
  }

 private:
  // Text widths only size the labels, which nothing here clips to.
  class NoScreen final : public forms::TFormHost {
   public:
    void Invalidate(const forms::Rect&) override {}
    int TextWidth(std::string_view text, const forms::TFont&) const override {
      return static_cast<int>(text.size());
    }
  };

  BuiltIns builtIns_;
};
