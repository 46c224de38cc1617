// SPDX-License-Identifier: MIT
// Paints a form into a DIB section with GDI, limited to the area being
// painted, at the monitor's scale: pictures by nearest neighbour, text in a
// font of the scaled height. Pictures are blended into the pixels directly:
// they are premultiplied already, and keyed pixels are fully transparent.
#pragma once

#include "forms/Canvas.h"
#include "forms/win32/DibSection.h"
#include "forms/win32/DpiScale.h"
#include "forms/win32/Win32Fonts.h"

namespace forms::win32 {

int SystemColorIndex(SystemColor color);

// The font as drawn on a monitor of that scale: the same face, its height scaled.
TFont ScaledFont(TFont font, DpiScale scale);

class Win32Canvas final : public TCanvas {
 public:
  // `area` is in the target's device pixels.
  Win32Canvas(const DibSection& target, FontCache& fonts, DpiScale scale, const Rect& area);
  Win32Canvas(const Win32Canvas&) = delete;
  Win32Canvas& operator=(const Win32Canvas&) = delete;
  ~Win32Canvas() override;

  void Fill(const Rect& area, SystemColor color) override;
  void Draw(Point at, const TPicture& picture, const Rect& clip) override;
  void TextOut(Point at, std::string_view text, const TFont& font) override;

 private:
  const DibSection& target_;
  FontCache& fonts_;
  DpiScale scale_;
  Rect area_;
  int savedState_;
};

}  // namespace forms::win32
