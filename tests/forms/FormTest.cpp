// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FakeFrontEnd.h"
#include "forms/Image.h"
#include "forms/Label.h"

namespace {

using forms::MouseButton;
using forms::Point;
using forms::Rect;
using forms::TImage;

// A background without handlers, two portraits A and B overlapping at x 30..39
// (B made later, so on top), and a label without handlers over part of B.
class TestForm final : public forms::TForm {
 public:
  // The images and the label are built in the order they are declared below, which decides what
  // lies on top, so reordering those fields changes the results of the tests. Handlers are
  // attached in the body, once the controls exist.
  explicit TestForm(forms::TApplication& application)
      : TForm(application),
        background(*this, {0, 0, 100, 100}, true),
        a(*this, {10, 10, 30, 30}, true),
        b(*this, {30, 10, 30, 30}, true),
        caption(*this, {50, 30, 20, 13}, "label", {}) {
    Handle(a, "A");
    Handle(b, "B");
  }

  TImage background;
  TImage a;
  TImage b;
  forms::TLabel caption;
  std::vector<std::string> log;

 private:
  void Handle(TImage& image, const std::string& name) {
    // The name is captured by copy because the argument is a temporary string that is gone by the
    // time an event arrives. The log belongs to the form, so the handlers reach it through this.
    image.OnClick = [this, name] { log.push_back(name + ".click"); };
    image.OnMouseMove = [this, name] { log.push_back(name + ".move"); };
  }
};

// The right-button actions are sent as MouseButton::Other. CaptureLost carries no position, so its
// step leaves the point empty.
enum class Action { Press, Move, Release, RightPress, RightRelease, CaptureLost };

struct MouseStep {
  Action action;
  Point at;
};

// The log lists the expected handler calls in order, and an empty one means that no handler may
// run.
struct RoutingCase {
  const char* name;
  std::vector<MouseStep> steps;
  std::vector<std::string> log;
};

void PrintTo(const RoutingCase& c, std::ostream* out) { *out << c.name; }

using enum Action;
// A spans x 10 to 39 and B x 30 to 59, both over y 10 to 39, so this point is in A alone and the
// next, at x 35, is in both. OnLabel is within B's rectangle too, but under the label.
constexpr Point InA{15, 15};
constexpr Point InOverlap{35, 20};
constexpr Point InB{55, 15};
constexpr Point OnLabel{55, 35};
constexpr Point OnBackground{80, 80};
constexpr Point Outside{150, 150};

// clang-format off
const RoutingCase RoutingCases[] = {
  {"TheTopmostControlGetsTheMove",          {{Move, InA}, {Move, InOverlap}, {Move, InB}},   {"A.move", "B.move", "B.move"}},
  {"ControlsWithoutHandlersSwallowEvents",  {{Move, OnLabel}, {Move, OnBackground}, {Move, Outside}}, {}},
  {"PressAndReleaseOnAControlIsAClick",     {{Press, InA}, {Release, InA}},                  {"A.click"}},
  {"ACaptureSendsEveryMoveToThePressedControl",
                                            {{Press, InA}, {Move, InB}, {Move, Outside}, {Release, Outside}},
                                                                                             {"A.move", "A.move"}},
  {"ReleasingElsewhereMakesNoClick",        {{Press, InA}, {Move, InB}, {Release, InB}},     {"A.move"}},
  {"ComingBackBeforeTheReleaseStillClicks", {{Press, InA}, {Move, Outside}, {Move, InA}, {Release, InA}},
                                                                                             {"A.move", "A.move", "A.click"}},
  {"APressOnNoHandlerCapturesForNobody",    {{Press, OnBackground}, {Move, InA}, {Release, InA}, {Move, InA}},
                                                                                             {"A.move"}},
  {"APressOnALabelOverBCapturesTheLabel",   {{Press, OnLabel}, {Move, InB}, {Release, InB}}, {}},
  {"TheReleaseCountsWithinThePressedControlsRectangle",
                                            {{Press, InA}, {Release, InOverlap}, {Press, InOverlap}, {Release, InA}},
                                                                                             {"A.click"}},
  {"APressInterruptedByTheSystemEndsWithoutAClick",
                                            {{Press, InA}, {Move, InB}, {CaptureLost, {}}, {Move, InB}, {Release, InA}},
                                                                                             {"A.move", "B.move"}},
  {"OnlyTheLeftButtonClicks",               {{RightPress, InA}, {Move, InB}, {RightRelease, InA}},
                                                                                             {"B.move"}},
};
// clang-format on

class RoutingTest : public ::testing::TestWithParam<RoutingCase> {};

// Replays the steps on a fresh form, then compares the whole log, so an extra call fails as surely
// as a lost one. For example, a press at (15, 15) and a release at (35, 20) click A, because the
// point is still in A's rectangle though B lies on top there. A press at (35, 20) then goes to B,
// and a release at (15, 15) is outside B, so it adds nothing.
TEST_P(RoutingTest, EventsReachTheRightHandlers) {
  FakeApplication application;
  TestForm* form = nullptr;
  application.CreateForm(form);
  for (const MouseStep& step : GetParam().steps) {
    switch (step.action) {
      case Press: form->MouseDown(step.at, MouseButton::Left); break;
      case Move: form->MouseMove(step.at); break;
      case Release: form->MouseUp(step.at, MouseButton::Left); break;
      case RightPress: form->MouseDown(step.at, MouseButton::Other); break;
      case RightRelease: form->MouseUp(step.at, MouseButton::Other); break;
      // Ends a press without a release: the next move goes to the control under the pointer again,
      // and a later release makes no click.
      case CaptureLost: form->CaptureLost(); break;
    }
  }
  EXPECT_EQ(form->log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Mouse, RoutingTest, ::testing::ValuesIn(RoutingCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Each event passes the application's guard where it enters, as a front end
// makes it: the failure ends that event alone, shown once, and the form goes on.
TEST(FormTest, AFailingHandlerEndsItsEventShownOnceAndTheFormGoesOn) {
  FakeApplication application;
  TestForm* form = nullptr;
  application.CreateForm(form);
  const auto fail = [] { throw std::runtime_error("Bitmap image is not valid"); };
  form->a.OnMouseMove = fail;
  form->a.OnClick = fail;
  const auto event = [&](auto call) { application.Guarded([&] { call(*form); }); };
  event([](TestForm& f) { f.MouseMove(InA); });
  event([](TestForm& f) { f.MouseMove(InB); });
  event([](TestForm& f) { f.MouseDown(InA, MouseButton::Left); });
  event([](TestForm& f) { f.MouseUp(InA, MouseButton::Left); });
  event([](TestForm& f) { f.MouseMove(InB); });  // the failed click ended the capture
  EXPECT_EQ(application.errorBoxes,
            std::vector<std::string>(2, "Fake: Bitmap image is not valid."));
  EXPECT_EQ(form->log, (std::vector<std::string>{"B.move", "B.move"}));
}

// A failure in the creation handler is shown; the form is made all the same.
TEST(FormTest, AFailingCreationHandlerIsShownAndTheFormStays) {
  struct Failing final : forms::TForm {
    explicit Failing(forms::TApplication& application) : TForm(application) {
      OnCreate = [] { throw std::runtime_error("Cannot open file"); };
    }
  };
  FakeApplication application;
  Failing* form = nullptr;
  application.CreateForm(form);
  ASSERT_NE(form, nullptr);
  EXPECT_NE(form->Host(), nullptr);
  EXPECT_EQ(application.errorBoxes, std::vector<std::string>{"Fake: Cannot open file."});
}

// Stands for a program's global form pointer, as the main window has one.
struct Probe;
// Declared ahead of the class because the constructor's handler names it.
Probe* probeInstance = nullptr;

struct Probe final : forms::TForm {
  explicit Probe(forms::TApplication& application) : TForm(application) {
    // The global is read when the handler runs, not when it is attached. Were the form stored only
    // after its creation handler, this would record null and the comparison in the test would
    // fail.
    OnCreate = [this] { seenAtCreation = probeInstance; };
  }
  Probe* seenAtCreation = nullptr;
};

TEST(FormTest, CreateFormStoresTheFormBeforeItsCreationHandlerRuns) {
  FakeApplication application;
  application.CreateForm(probeInstance);
  EXPECT_EQ(probeInstance->seenAtCreation, probeInstance);
}

// Records what a form paints, in order.
class RecordingCanvas final : public forms::TCanvas {
 public:
  // One short line for each call, holding just enough to tell the calls apart: a fill by its size,
  // a picture by its left edge, a text by its content.
  std::vector<std::string> calls;
  void Fill(const Rect& area, forms::SystemColor) override {
    calls.push_back("fill " + std::to_string(area.width) + "x" + std::to_string(area.height));
  }
  void Draw(Point at, const forms::TPicture&, const Rect&) override {
    calls.push_back("picture at " + std::to_string(at.x));
  }
  void TextOut(Point, std::string_view text, const forms::TFont&) override {
    calls.push_back("text " + std::string(text));
  }
};

// The area covers x 32 to 35 and y 12 to 15, where the background, A and B overlap; the label
// starts at x 50 and must not appear. The pictures of A and B are one pixel in size and lie
// outside the area, yet they are drawn, so it is the control's bounds that count.
TEST(FormTest, PaintDrawsOnlyTheControlsInTheAreaBottomFirst) {
  FakeApplication application;
  TestForm* form = nullptr;
  application.CreateForm(form);
  const forms::TPicture pixel(1, 1, {0xFF102030});
  form->background.SetPicture(pixel);
  form->a.SetPicture(pixel);
  form->b.SetPicture(pixel);

  RecordingCanvas canvas;
  form->Paint(canvas, {32, 12, 4, 4});
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"fill 4x4", "picture at 0", "picture at 10",
                                                    "picture at 30"}));
}

TEST(FormTest, ALabelFollowsItsCaptionAndRepaintsWhereItWasAndWhereItIs) {
  FakeApplication application;
  TestForm* form = nullptr;
  application.CreateForm(form);
  // The label was designed 20 pixels wide, but its five characters at six pixels each make it 30.
  EXPECT_EQ(form->caption.Bounds(), (Rect{50, 30, 30, 13})) << "sized to its text once shown";

  // Drops whatever creating the form has invalidated, so that only the caption change is counted.
  application.invalidated.clear();
  form->caption.SetCaption("ab");
  EXPECT_EQ(form->caption.Bounds(), (Rect{50, 30, 12, 13}));
  // Both rectangles are needed when the text shrinks: the new one alone, 12 pixels wide, would
  // leave the rest of the old 30 on screen.
  EXPECT_EQ(application.invalidated, (std::vector<Rect>{{50, 30, 30, 13}, {50, 30, 12, 13}}));
}

// Six pixels a character in the fake front end; an empty caption is as wide
// as at design time, 3 pixels, and so still has a place on the form.
TEST(FormTest, ALabelIsAsWideAsItsTextAndThreePixelsWhenEmpty) {
  FakeApplication application;
  TestForm* form = nullptr;
  application.CreateForm(form);
  // The empty caption comes first and last, so its width is checked both after "label" and after
  // "abc" and cannot depend on the text before it.
  const std::pair<std::string, int> cases[] = {{"", 3}, {"a", 6}, {"abc", 18}, {"", 3}};
  for (const auto& [caption, width] : cases) {
    form->caption.SetCaption(caption);
    EXPECT_EQ(form->caption.Bounds(), (Rect{50, 30, width, 13})) << '"' << caption << '"';
  }
}

}  // namespace
