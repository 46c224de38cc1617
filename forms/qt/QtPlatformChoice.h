// SPDX-License-Identifier: MIT
// Which of Qt's platforms shows the window, chosen before Qt starts.
#pragma once

namespace forms::qt {

// Where an X server is named, a Wayland session's XWayland among them, the window is an X11
// client: only there does it keep the place it asks for, and a Wayland compositor then draws
// its own title bar, with no maximise button on a fixed window, where Qt's Wayland title bar
// would show one. A platform the user names stays the user's choice; in a Wayland session,
// Wayland itself is the fallback when the X server cannot be reached.
void PreferX11();

}  // namespace forms::qt
