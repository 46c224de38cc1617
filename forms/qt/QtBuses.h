// SPDX-License-Identifier: MIT
// Whether a D-Bus bus that Qt's accessibility bridge would connect to answers
// at all. Qt waits for a bus's first answer without a bound, and does so as
// the window is made.
#pragma once

#include <chrono>
#include <string>

namespace forms::qt {

// False when `address` (a D-Bus address, entries separated by ';') leads to
// a socket that takes the connection but says nothing within `deadline` to
// the first words of the handshake. A bus that answers, refuses or cannot be
// reached at all is no wait for Qt, and counts as answering.
bool BusAnswers(const std::string& address, std::chrono::milliseconds deadline);

}  // namespace forms::qt
