// SPDX-License-Identifier: MIT
// Text from outside the program (a path, a system's reason) made safe to
// show in a message: nothing in it can break the message's lines or reorder it.
#pragma once

#include <string>
#include <string_view>

namespace forms {

// `text` with what could break a message's lines or reorder it written as an
// escape: control characters (\n, \u001B), bidirectional controls (\u202E) and
// bytes that are not UTF-8 (\xE9). Every other character stays as it is.
std::string VisibleText(std::string_view text);

}  // namespace forms
