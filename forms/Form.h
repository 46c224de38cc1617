// SPDX-License-Identifier: MIT
// A form: a fixed-size window described by its properties and its windowless
// controls, painted in the order they were made (the first at the bottom).
// It routes the mouse to its controls: the topmost control under the pointer
// gets the event, a press captures the pointer for its control until the
// release or until the system takes the pointer away, and a release over the
// pressed control is a click. What a handler throws goes on, past the
// form, to the guard where its event entered (see forms/Platform.h); a
// release has ended the capture before its click runs.
// Assistive tools see the controls whose role is not None, and may press
// a control: that is a click on it, whatever the mouse is doing.
// The toolkit window itself is the front end's (see TFormHost).
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "forms/Canvas.h"
#include "forms/Font.h"
#include "forms/FormHost.h"
#include "forms/Geometry.h"

namespace forms {

class TApplication;
class TControl;

// What a reader says for a control: its name after the name of the control
// that labels it ("Малоки: Отличное"), or its name alone; empty when it has none.
std::string SpokenName(const TControl& control);

enum class MouseButton { Left, Other };

class TForm {
 public:
  explicit TForm(TApplication& application);
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;
  virtual ~TForm() = default;

  // The window's description, set by the derived form's constructor.
  std::string Caption;
  Point Position;  // outer top-left corner on the screen
  // The window cannot be resized, maximised or restyled. Where the front end
  // makes the frame itself, the frame measures OuterSize and the client is
  // what it leaves, but never less than ClientSize; where a window manager
  // frames the window, the client is ClientSize.
  Size OuterSize;
  Size ClientSize;
  SystemColor Color = SystemColor::WindowText;
  std::string Icon;  // name of a built-in icon
  // Set as the window's description has them, and read by nothing: every
  // front end paints off screen, and each label carries its own font.
  TFont Font;
  bool DoubleBuffered = false;
  std::function<void()> OnCreate;
  // The order in which assistive tools meet the controls, when paint order
  // would not read well; it then lists every control they see.
  std::vector<const TControl*> ReadingOrder;

  TApplication& Application() const { return application_; }
  const std::vector<TControl*>& Controls() const { return controls_; }
  TFormHost* Host() const { return host_.get(); }

  // Called by the application, in this order, when the form is made.
  void AttachHost(std::unique_ptr<TFormHost> host);
  void Created();

  // Called by the front end.
  void Paint(TCanvas& canvas, const Rect& area) const;
  void MouseDown(Point at, MouseButton button);
  void MouseMove(Point at);
  void MouseUp(Point at, MouseButton button);
  // The press ended without a release reaching the form, as when a modal box
  // took the pointer: no click follows, and moves go by position again.
  void CaptureLost();
  // An assistive tool's press: runs the control's click handler.
  void Press(const TControl& control) const;

  // The controls shown to assistive tools: those of ReadingOrder, or when
  // it is empty, every control whose role is not None, in the order made.
  std::vector<const TControl*> AccessibleControls() const;
  // The control that the mouse would reach at `at`, when assistive tools see it.
  const TControl* AccessibleAt(Point at) const;
  // A caption that labels another control is read within that one's name
  // ("Малоки: Отличное"), so tools pass it over on its own.
  bool ReadWithinAnother(const TControl& control) const;

  void Invalidate(const Rect& area) const;
  void AccessibleChanged(const TControl& control, AccessibleChange change) const;
  // Tells assistive tools, once and politely, what `controls` now say, in that
  // order, each as a reader names it (see SpokenName).
  void Announce(std::initializer_list<const TControl*> controls) const;

 private:
  friend class TControl;
  void Insert(TControl& control) { controls_.push_back(&control); }

  TControl* ControlAt(Point at) const;

  TApplication& application_;
  std::unique_ptr<TFormHost> host_;
  std::vector<TControl*> controls_;
  bool pressed_ = false;          // the left button is down after a press on the form
  TControl* captured_ = nullptr;  // the control pressed on, if any
};

}  // namespace forms
