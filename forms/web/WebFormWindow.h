// SPDX-License-Identifier: MIT
// The page's side of the one form it shows: a canvas that shows the form's
// client area, repainted where it changed at the end of every event, that
// hands the pointer to the form and mirrors the controls' description for
// assistive tools.
#pragma once

#include <cstdint>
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
  void Announce(std::string_view text) override;

  TForm& Form() const { return form_; }
  // Shows the form, painted, once no error dialog is in the way.
  void Show();
  // Paints what changed since the last call, area by area.
  void Paint();
  void Press(int index) const;
  // The keyboard's focus reaching a control: what the pointer's moving over it does.
  void Hover(int index) const;

 private:
  void Describe(std::size_t index);
  void Upload(const Rect& area, double scale);

  static WebFormWindow* shown_;
  TForm& form_;
  std::vector<const TControl*> accessible_;  // the mirror's controls, by index
  std::vector<AccessibleStates> described_;  // the states each one's element shows
  std::vector<std::uint32_t> frame_;         // the client area, as WebCanvas composes it
  std::vector<std::uint32_t> device_;        // an area scaled to the canvas's device pixels
  std::vector<Rect> pending_;                // what changed, no two overlapping
};

}  // namespace forms::web
