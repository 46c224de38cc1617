// SPDX-License-Identifier: MIT
#include "forms/qt/QtFormWindow.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <cmath>
#include <utility>

#include "forms/Application.h"
#include "forms/ScreenPlacement.h"
#include "forms/qt/QtAccessibility.h"
#include "forms/qt/QtCanvas.h"

namespace forms::qt {

namespace {

Point ToPoint(const QMouseEvent& event) {
  return {static_cast<int>(std::floor(event.position().x())),
          static_cast<int>(std::floor(event.position().y()))};
}

// Each event from Qt that reaches the form passes the application's guard
// once: nothing may unwind through Qt's frames.
template <typename Action>
void Guarded(const TForm& form, Action&& action) {
  form.Application().Guarded(std::forward<Action>(action));
}

MouseButton ToButton(const QMouseEvent& event) {
  return event.button() == Qt::LeftButton ? MouseButton::Left : MouseButton::Other;
}

// Each size a keyed built-in bitmap, read as every picture is: Qt's image
// reader, at its first use, looks through every image format plugin
// installed, which costs more than drawing the whole window. A missing or
// broken size is a build fault.
QIcon BuiltInIcon(TApplication& application, const std::string& name) {
  QIcon icon;
  for (const std::string& bitmap : IconBitmaps(name)) {
    TPicture picture = application.BuiltInBitmap(bitmap);
    picture.MakeTransparent();
    // A pixmap would share the view's pixels, which go with the picture.
    icon.addPixmap(QPixmap::fromImage(ViewOf(picture).copy()));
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
  // The desktop entry the window belongs to, so that a dock shows its icon and name.
  QGuiApplication::setDesktopFileName(QStringLiteral("vandrel"));
  setWindowTitle(QString::fromStdString(form.Caption));
  if (!form.Icon.empty()) setWindowIcon(BuiltInIcon(form.Application(), form.Icon));
  setFixedSize(form.ClientSize.width, form.ClientSize.height);
  KeepOnScreen();
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

QtFormWindow::~QtFormWindow() { QCoreApplication::instance()->removeNativeEventFilter(this); }

// Another X client may destroy the window, which Qt does not notice: the
// window is gone as if closed, and so is the program.
bool QtFormWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  if (destroyed->window == internalWinId()) close();
  return false;
}

// Where the form asks, unless that puts part of the frame off the screen. Qt
// places a top-level window by its frame; before the window manager has framed
// it, the frame is just the client area.
void QtFormWindow::KeepOnScreen() {
  const QRect frame = frameGeometry();
  const QRect area = screen()->availableGeometry();
  const Point at = PlaceOnScreen(form_.Position, {frame.width(), frame.height()},
                                 {area.x(), area.y(), area.width(), area.height()});
  move(at.x, at.y);
}

// The first move after the window manager has put its frame around the window:
// now the whole frame can be fitted.
void QtFormWindow::moveEvent(QMoveEvent* /*event*/) {
  if (framed_ || frameGeometry() == geometry()) return;
  framed_ = true;
  KeepOnScreen();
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

void QtFormWindow::Announce(std::string_view text) { AnnounceAccessible(*this, text); }

// A modal box blocks the window and takes the release for itself, so the
// press is over the moment the box appears. Answered with the button still
// held, the box leaves Qt holding back every move until the release, as the
// moves of a press no widget owns; the window takes the pointer to route
// them by position at once.
bool QtFormWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked) Guarded(form_, [this] { form_.CaptureLost(); });
  // A compositor may maximise a fixed window on request all the same (weston does): the
  // window takes back its own size.
  if (constexpr Qt::WindowStates Grown = Qt::WindowMaximized | Qt::WindowFullScreen;
      event->type() == QEvent::WindowStateChange && (windowState() & Grown)) {
    setWindowState(windowState() & ~Grown);
  }
  if (event->type() == QEvent::WindowUnblocked && QGuiApplication::mouseButtons() != Qt::NoButton) {
    grabMouse();
  }
  return QWidget::event(event);
}

void QtFormWindow::FreePointer() {
  if (mouseGrabber() == this) releaseMouse();
}

// Rectangle by rectangle of the changed region, each clipped to itself. They
// do not overlap, so no pixel is painted twice (that would thicken antialiased
// text), nothing outside them is painted, and under a rectangular clip Qt
// blits pictures whole instead of blending them span by span.
// A painter that cannot begin means no backing store: the window would stay black.
void QtFormWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const bool drawn = painter.isActive();
  if (drawn) {
    QtCanvas canvas(painter);
    Guarded(form_, [&] {
      for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        form_.Paint(canvas, {area.x(), area.y(), area.width(), area.height()});
      }
    });
  }
  if (firstPaint_) std::exchange(firstPaint_, nullptr)(drawn);
}

void QtFormWindow::showEvent(QShowEvent* event) {
  if (firstShow_) std::exchange(firstShow_, nullptr)();
  QWidget::showEvent(event);
}

void QtFormWindow::mousePressEvent(QMouseEvent* event) {
  Guarded(form_, [&] { form_.MouseDown(ToPoint(*event), ToButton(*event)); });
}

// A move without the left button is the first sign of a release that went
// elsewhere, to another client's grab for one.
void QtFormWindow::mouseMoveEvent(QMouseEvent* event) {
  Guarded(form_, [&] {
    if (!event->buttons().testFlag(Qt::LeftButton)) {
      form_.CaptureLost();
      FreePointer();
    }
    form_.MouseMove(ToPoint(*event));
  });
}

void QtFormWindow::mouseReleaseEvent(QMouseEvent* event) {
  Guarded(form_, [&] { form_.MouseUp(ToPoint(*event), ToButton(*event)); });
  if (event->buttons() == Qt::NoButton) FreePointer();
}

}  // namespace forms::qt
