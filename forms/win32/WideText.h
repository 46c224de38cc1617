// SPDX-License-Identifier: MIT
// The library's UTF-8 text to and from the UTF-16 of the W functions.
#pragma once

#include <string>
#include <string_view>

namespace forms::win32 {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// The system's own words for an error code, as one line without a closing full stop.
std::string SystemMessage(unsigned long code);

}  // namespace forms::win32
