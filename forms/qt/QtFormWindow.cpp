#include "forms/qt/QtFormWindow.h"

#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "forms/qt/QtAccessibility.h"
#include "forms/qt/QtCanvas.h"

namespace forms::qt {

namespace {

Point ToPoint(const QMouseEvent& event) {
  return {static_cast<int>(std::floor(event.position().x())),
          static_cast<int>(std::floor(event.position().y()))};
}

MouseButton ToButton(const QMouseEvent& event) {
  return event.button() == Qt::LeftButton ? MouseButton::Left : MouseButton::Other;
}

// Read as PNG outright: letting Qt detect the format would first load every
// image format plugin, which costs more than the rest of starting up.
QIcon BuiltInIcon(const std::string& name) {
  QIcon icon;
  for (int size : {16, 32, 48}) {
    QImageReader reader(
        QStringLiteral(":/icons/%1-%2.png").arg(QString::fromStdString(name)).arg(size), "PNG");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace

// Qt's backing store always paints off screen, so a form's DoubleBuffered
// needs nothing more here.
QtFormWindow::QtFormWindow(TForm& form)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      form_(form) {
  setWindowTitle(QString::fromStdString(form.Caption));
  if (!form.Icon.empty()) setWindowIcon(BuiltInIcon(form.Icon));
  setFixedSize(form.ClientSize.width, form.ClientSize.height);
  move(form.Position.x, form.Position.y);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void QtFormWindow::Invalidate(const Rect& area) {
  update(area.left, area.top, area.width, area.height);
}

int QtFormWindow::TextWidth(std::string_view text, const TFont& font) const {
  return QFontMetrics(ToQFont(font))
      .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void QtFormWindow::AccessibleChanged(const TControl& control, AccessibleChange change) {
  NotifyAccessible(*this, control, change);
}

// Rectangle by rectangle of the changed region, each clipped to itself. They
// do not overlap, so no pixel is painted twice (that would thicken antialiased
// text), nothing outside them is painted, and under a rectangular clip Qt
// blits pictures whole instead of blending them span by span.
void QtFormWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  QtCanvas canvas(painter);
  for (const QRect& area : event->region()) {
    painter.setClipRect(area);
    form_.Paint(canvas, {area.x(), area.y(), area.width(), area.height()});
  }
}

void QtFormWindow::mousePressEvent(QMouseEvent* event) {
  form_.MouseDown(ToPoint(*event), ToButton(*event));
}

void QtFormWindow::mouseMoveEvent(QMouseEvent* event) { form_.MouseMove(ToPoint(*event)); }

void QtFormWindow::mouseReleaseEvent(QMouseEvent* event) {
  form_.MouseUp(ToPoint(*event), ToButton(*event));
}

}  // namespace forms::qt
