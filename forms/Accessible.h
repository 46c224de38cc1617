// SPDX-License-Identifier: MIT
// What a control tells assistive tools (screen readers, magnifiers, switch and
// voice control). Each front end reads it and says it in its platform's terms.
#pragma once

namespace forms {

// A control whose role is None is not shown to assistive tools at all.
enum class AccessibleRole { None, Button, Label };

struct AccessibleStates {
  bool checkable = false;  // it is one choice of its group, and `checked` tells if it is the one
  bool checked = false;
  bool hot = false;     // it shows that the pointer is or was over it
  bool hidden = false;  // it has nothing to say for now, and tools pass it over
  bool operator==(const AccessibleStates&) const = default;
};

// What changed, as the form tells its front end.
enum class AccessibleChange { Name, States };

}  // namespace forms
