// SPDX-License-Identifier: MIT
// A front end that records instead of showing: for testing the forms core
// without any toolkit.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/Application.h"

using AccessibleNews = std::vector<std::pair<const forms::TControl*, forms::AccessibleChange>>;

class FakeHost final : public forms::TFormHost {
 public:
  FakeHost(std::vector<forms::Rect>& invalidated, AccessibleNews& news)
      : invalidated_(invalidated), news_(news) {}
  void Invalidate(const forms::Rect& area) override { invalidated_.push_back(area); }
  void AccessibleChanged(const forms::TControl& control, forms::AccessibleChange change) override {
    news_.emplace_back(&control, change);
  }
  // Every character is six pixels wide.
  int TextWidth(std::string_view text, const forms::TFont&) const override {
    return static_cast<int>(text.size()) * 6;
  }

 private:
  std::vector<forms::Rect>& invalidated_;
  AccessibleNews& news_;
};

class FakeApplication final : public forms::TApplication {
 public:
  FakeApplication() : TApplication("Fake") {}

  std::vector<std::string> errorBoxes;  // "title: message"
  std::vector<forms::Rect> invalidated;
  AccessibleNews accessibleNews;  // what the form told assistive tools had changed

 protected:
  std::unique_ptr<forms::TFormHost> MakeHost(forms::TForm&) override {
    return std::make_unique<FakeHost>(invalidated, accessibleNews);
  }
  int RunLoop(forms::TForm&) override { return 0; }
  void ShowErrorBox(const std::string& title, const std::string& message) override {
    errorBoxes.push_back(title + ": " + message);
  }
};
