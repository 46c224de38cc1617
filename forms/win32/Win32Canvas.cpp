// SPDX-License-Identifier: MIT
#include "forms/win32/Win32Canvas.h"

#include <vector>

#include "forms/win32/WideText.h"

namespace forms::win32 {

// A colour outside the cases falls back to the window text colour, so the result is a usable index
// for GetSysColor.
int SystemColorIndex(SystemColor color) {
  switch (color) {
    case SystemColor::WindowText: return COLOR_WINDOWTEXT;
    case SystemColor::ThreeDLight: return COLOR_3DLIGHT;
  }
  return COLOR_WINDOWTEXT;
}

TFont ScaledFont(TFont font, DpiScale scale) {
  font.Height = MulDiv(font.Height, scale.Dpi(), DpiScale::FormDpi);
  return font;
}

// Cutting the area to the target keeps Draw's direct pixel writes inside the buffer. SaveDC runs
// before the body changes the DC.
Win32Canvas::Win32Canvas(const DibSection& target, FontCache& fonts, DpiScale scale,
                         const Rect& area)
    : target_(target),
      fonts_(fonts),
      scale_(scale),
      area_(area.Intersected({0, 0, target.Width(), target.Height()})),
      savedState_(SaveDC(target.Dc())) {
  // This clip binds only GDI's own drawing; Draw bypasses it and intersects with area_ itself.
  IntersectClipRect(target_.Dc(), area_.left, area_.top, area_.Right(), area_.Bottom());
  SetBkMode(target_.Dc(), TRANSPARENT);
  SetTextAlign(target_.Dc(), TA_LEFT | TA_TOP | TA_NOUPDATECP);
}

// Drops the clip, the text modes and the font TextOut selected. The DC outlives the canvas, and a
// clip left behind would narrow the next one's.
Win32Canvas::~Win32Canvas() { RestoreDC(target_.Dc(), savedState_); }

void Win32Canvas::Fill(const Rect& area, SystemColor color) {
  const Rect device = scale_.ToDevice(area);
  const RECT rect{device.left, device.top, device.Right(), device.Bottom()};
  FillRect(target_.Dc(), &rect, GetSysColorBrush(SystemColorIndex(color)));
}

void Win32Canvas::Draw(Point at, const TPicture& picture, const Rect& clip) {
  const Rect visible =
      scale_.ToDevice(clip.Intersected({at.x, at.y, picture.Width(), picture.Height()}))
          .Intersected(area_);
  if (visible.Empty()) return;
  // The picture's column under each device column, worked out once.
  std::vector<int> columns(static_cast<std::size_t>(visible.width));
  for (int x = 0; x < visible.width; ++x) {
    // Mapped from the absolute device column, so a partial repaint picks the same picture columns
    // as a full one.
    columns[static_cast<std::size_t>(x)] = scale_.ToForm(visible.left + x) - at.x;
  }
  GdiFlush();  // what GDI drew must be in the pixels before we blend over them
  const std::span<std::uint32_t> pixels = target_.Pixels();
  for (int y = visible.top; y < visible.Bottom(); ++y) {
    std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * target_.Width();
    const int sourceY = scale_.ToForm(y) - at.y;
    for (int x = visible.left; x < visible.Right(); ++x) {
      const TPicture::Pixel source =
          picture.At(columns[static_cast<std::size_t>(x - visible.left)], sourceY);
      const std::uint32_t alpha = source >> 24;
      if (alpha == 0xFF) {
        row[x] = source;
      } else if (alpha != 0) {
        // Source over destination, channel by channel, on premultiplied pixels.
        std::uint32_t blended = 0;
        for (int shift = 0; shift < 32; shift += 8) {
          const std::uint32_t s = source >> shift & 0xFF;
          const std::uint32_t d = row[x] >> shift & 0xFF;
          // Adding 127 rounds the division to nearest: s = 64, alpha = 128, d = 200 gives 64 +
          // 25527 / 255 = 164. Premultiplied s never exceeds alpha, so the sum stays within 255
          // and cannot carry into the next channel.
          blended |= (s + (d * (0xFF - alpha) + 127) / 0xFF) << shift;
        }
        row[x] = blended;
      }
    }
  }
}

void Win32Canvas::TextOut(Point at, std::string_view text, const TFont& font) {
  if (text.empty()) return;
  const std::wstring wide = Widen(text);
  SelectObject(target_.Dc(), fonts_.Get(ScaledFont(font, scale_)));
  SetTextColor(target_.Dc(), GetSysColor(SystemColorIndex(font.Color)));
  const Point device = scale_.ToDevice(at);
  ::TextOutW(target_.Dc(), device.x, device.y, wide.c_str(), static_cast<int>(wide.size()));
}

}  // namespace forms::win32
