// SPDX-License-Identifier: MIT
// The front end's side of one form: the toolkit window that shows it.
#pragma once

#include <string_view>

#include "forms/Accessible.h"
#include "forms/Font.h"
#include "forms/Geometry.h"

namespace forms {

class TControl;

class TFormHost {
 public:
  virtual ~TFormHost() = default;
  // Asks for the area to be painted again, soon and once.
  virtual void Invalidate(const Rect& area) = 0;
  virtual int TextWidth(std::string_view text, const TFont& font) const = 0;
  // What a control tells assistive tools has changed; a front end that
  // exposes nothing to them may ignore it.
  virtual void AccessibleChanged(const TControl& /*control*/, AccessibleChange /*change*/) {}
  // A text for assistive tools to say once, without cutting off what they are saying.
  virtual void Announce(std::string_view /*text*/) {}
};

}  // namespace forms
