// SPDX-License-Identifier: MIT
// The page's side of the one form it shows: a canvas of the form's client
// size that paints the changed area once a frame, hands the pointer to the
// form, and mirrors the controls' description for assistive tools.
#pragma once

#include <vector>

#include "forms/Form.h"

namespace forms::web {

class WebFormWindow final : public TFormHost {
 public:
  explicit WebFormWindow(TForm& form);
  WebFormWindow(const WebFormWindow&) = delete;
  WebFormWindow& operator=(const WebFormWindow&) = delete;
  ~WebFormWindow() override;

  // The form on the page, for the functions the page calls.
  static WebFormWindow* Shown() { return shown_; }

  void Invalidate(const Rect& area) override;
  int TextWidth(std::string_view text, const TFont& font) const override;
  void AccessibleChanged(const TControl& control, AccessibleChange change) override;

  TForm& Form() const { return form_; }
  void Paint();
  void Press(int index) const;

 private:
  void Describe(std::size_t index) const;

  static WebFormWindow* shown_;
  TForm& form_;
  std::vector<const TControl*> accessible_;  // the mirror's controls, by index
  Rect pending_;                             // what the next frame paints
};

}  // namespace forms::web
