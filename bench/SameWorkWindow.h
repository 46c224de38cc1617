// SPDX-License-Identifier: MIT
// The floors' window on Qt: a plain widget that shows the main window's
// pixels with as little work as they need. It takes the places, captions and
// built-in pictures from a main window that was made but never created or
// shown, reads the eleven starting pictures in one call each, decodes the
// part of each that shows with our decoder and keys it on its bottom-left
// pixel, and paints through the program's own canvas. A pointer movement
// does what no hover between Malok and Peleng can skip: it reads the five
// files the hover names, decodes the two portraits that change and repaints
// them.
#pragma once

#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "attitudes/SelectionRules.h"
#include "forms/Image.h"
#include "forms/bitmap/Picture.h"
#include "forms/bitmap/PictureFile.h"
#include "window/Unit1.h"

class SameWorkWindow final : public QWidget {
 public:
  explicit SameWorkWindow(const TfrmVandrel& layout);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  const TfrmVandrel& layout_;
  // In the order of the Portrait enumeration.
  std::array<const forms::TImage*, 10> portraits_;
  std::array<PortraitState, 10> states_;
  std::map<const forms::TControl*, forms::TPicture> pictures_;
};

// A built-in bitmap as the Qt front end opens it: a file in memory over its resource.
std::unique_ptr<forms::TPictureFile> ResourceBitmap(std::string_view name);
