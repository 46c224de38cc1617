// SPDX-License-Identifier: MIT
// Points, sizes and rectangles in client-area pixels.
#pragma once

#include <algorithm>

namespace forms {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }  // one past the last column
  int Bottom() const { return top + height; }
  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(Point p) const {
    // The right and bottom edges are outside: with left 10 and width 5, columns 10 to 14 are in
    // and 15 is not, so neighbours that share an edge never both contain a point.
    return p.x >= left && p.x < Right() && p.y >= top && p.y < Bottom();
  }
  Rect Intersected(const Rect& other) const {
    const int l = std::max(left, other.left);
    const int t = std::max(top, other.top);
    // Clamped so that rectangles apart give 0, not a negative width: columns 0 to 9 against 20 to
    // 29 give max(0, 10 - 20).
    return {l, t, std::max(0, std::min(Right(), other.Right()) - l),
            std::max(0, std::min(Bottom(), other.Bottom()) - t)};
  }
  bool Intersects(const Rect& other) const { return !Intersected(other).Empty(); }
  bool operator==(const Rect&) const = default;
};

}  // namespace forms
