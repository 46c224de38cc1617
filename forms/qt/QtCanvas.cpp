// SPDX-License-Identifier: MIT
#include "forms/qt/QtCanvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>

namespace forms::qt {

// The palette is read afresh at each call, so a changed desktop palette takes effect at the next
// paint.
QColor ToQColor(SystemColor color) {
  const QPalette palette = QGuiApplication::palette();
  switch (color) {
    case SystemColor::WindowText: return palette.color(QPalette::WindowText);
    case SystemColor::ThreeDLight: return palette.color(QPalette::Midlight);
  }
  return {};
}

QImage ViewOf(const TPicture& picture) {
  // The row length is given outright because the pixels are packed, four bytes each with no
  // padding between rows.
  return QImage(reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(),
                picture.Height(), picture.Width() * 4, QImage::Format_ARGB32_Premultiplied);
}

void QtCanvas::Fill(const Rect& area, SystemColor color) {
  painter_.fillRect(QRect(area.left, area.top, area.width, area.height), ToQColor(color));
}

void QtCanvas::Draw(Point at, const TPicture& picture, const Rect& clip) {
  // A 10 by 10 picture at (5, 5) under a clip of 20 by 20 from (8, 8) leaves 7 by 7 at (8, 8),
  // read from (3, 3) in the picture.
  const Rect visible = clip.Intersected({at.x, at.y, picture.Width(), picture.Height()});
  if (visible.Empty()) return;
  painter_.drawImage(QPoint(visible.left, visible.top), ViewOf(picture),
                     QRect(visible.left - at.x, visible.top - at.y, visible.width, visible.height));
}

void QtCanvas::TextOut(Point at, std::string_view text, const TFont& font) {
  if (text.empty()) return;
  painter_.setFont(ToQFont(font));
  painter_.setPen(ToQColor(font.Color));
  painter_.drawText(QRect(at.x, at.y, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace forms::qt
