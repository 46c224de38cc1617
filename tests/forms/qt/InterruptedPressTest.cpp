// SPDX-License-Identifier: MIT
// A press that ends without the window seeing a release, on Qt's offscreen
// platform: the real error handler's modal box in the middle of a drag, or a
// release taken by another client. From then on the pointer is free: moves
// go by position and no click follows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <utility>

#include "ShownMessageBox.h"
#include "forms/Image.h"
#include "forms/qt/QtApplication.h"

namespace {

constexpr QPoint InPortrait{30, 30};
constexpr QPoint OnBackground{150, 50};

// A portrait over a background without handlers. Its hover can be made to
// fail once, as a hover of the main window does when a picture is missing.
class DragForm final : public forms::TForm {
 public:
  explicit DragForm(forms::TApplication& application)
      : TForm(application),
        background(*this, {0, 0, 200, 100}, false),
        portrait(*this, {10, 10, 50, 50}, false) {
    ClientSize = {200, 100};
    portrait.OnMouseMove = [this] {
      ++hovers;
      if (std::exchange(failNextHover, false)) throw std::runtime_error("Cannot open file");
    };
    portrait.OnClick = [this] { ++clicks; };
  }

  forms::TImage background;
  forms::TImage portrait;
  bool failNextHover = false;
  int hovers = 0;
  int clicks = 0;
};

class InterruptedPressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application_ = std::make_unique<forms::qt::QtApplication>(argc_, argv_);
    application_->CreateForm(form_);
    QWidget& widget = forms::qt::QtApplication::WindowOf(*form_);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // The user lets the button go while an error box is up, then answers it
    // with Ok. The release is the box's: the window is blocked.
    QObject::connect(&boxCloser_, &QTimer::timeout, [this] {
      if (QMessageBox* box = ShownMessageBox()) {
        ++errorBoxes_;
        if (!holdTheButton_) QTest::mouseRelease(Window(), Qt::LeftButton, {}, InPortrait);
        box->button(QMessageBox::Ok)->click();
      }
    });
    boxCloser_.start(10);
  }

  QWindow* Window() const { return forms::qt::QtApplication::WindowOf(*form_).windowHandle(); }

  // The moves and the release that follow the interruption reach no handler.
  void ExpectThePointerFree() {
    QCoreApplication::processEvents();
    const int hovers = form_->hovers;
    QTest::mouseMove(Window(), OnBackground);
    QTest::mouseMove(Window(), OnBackground + QPoint(1, 1));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, InPortrait);
    EXPECT_EQ(form_->hovers, hovers) << "a move over the background ran the portrait's hover";
    EXPECT_EQ(form_->clicks, 0);
  }

  int argc_ = 1;
  char name_[8] = "vandrel";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<forms::qt::QtApplication> application_;
  DragForm* form_ = nullptr;
  QTimer boxCloser_;
  bool holdTheButton_ = false;  // the box is answered from the keyboard, the button still down
  int errorBoxes_ = 0;
};

TEST_F(InterruptedPressTest, AnErrorBoxDuringADragEndsThePress) {
  QTest::mousePress(Window(), Qt::LeftButton, {}, InPortrait);
  form_->failNextHover = true;
  QTest::mouseMove(Window(), InPortrait + QPoint(2, 0));
  EXPECT_EQ(errorBoxes_, 1);
  ExpectThePointerFree();
  EXPECT_EQ(errorBoxes_, 1);
}

// The box took the press: with the button still held, the moves after it go
// by position at once, as on Windows and on the page, and its release clicks
// nothing.
TEST_F(InterruptedPressTest, AfterAnErrorBoxAnsweredWithTheButtonHeldMovesGoByPosition) {
  holdTheButton_ = true;
  QTest::mousePress(Window(), Qt::LeftButton, {}, InPortrait);
  form_->failNextHover = true;
  QTest::mouseMove(Window(), InPortrait + QPoint(2, 0));
  ASSERT_EQ(errorBoxes_, 1);
  QCoreApplication::processEvents();
  const int hovers = form_->hovers;
  QTest::mouseMove(Window(), OnBackground);
  EXPECT_EQ(form_->hovers, hovers) << "a move over the background ran the portrait's hover";
  QTest::mouseMove(Window(), InPortrait);
  EXPECT_EQ(form_->hovers, hovers + 1) << "a move over the portrait did not reach it";
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, InPortrait);
  EXPECT_EQ(form_->clicks, 0);
  QTest::mouseMove(Window(), InPortrait + QPoint(1, 1));
  EXPECT_EQ(form_->hovers, hovers + 2) << "after the release moves go by position too";
  EXPECT_EQ(errorBoxes_, 1);
}

// Qt itself sends every release to the window pressed on, so the press comes
// straight to the window here: the release is then never seen, as when
// another client grabbed the pointer before it.
TEST_F(InterruptedPressTest, AMoveWithTheButtonUpEndsThePress) {
  QWidget& widget = forms::qt::QtApplication::WindowOf(*form_);
  QMouseEvent press(QEvent::MouseButtonPress, InPortrait, widget.mapToGlobal(InPortrait),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  ExpectThePointerFree();
}

}  // namespace
