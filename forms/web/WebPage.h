// SPDX-License-Identifier: MIT
// The functions of WebPage.js that the front end calls: the canvas, its
// painting, the error dialog and the mirror of the controls for assistive
// tools. Coordinates are the form's client pixels, however large the page
// shows them; texts are UTF-8 and end in a zero.
#pragma once

#include <cstdint>

extern "C" {

// Makes the canvas of a form and the mirror of its controls; none is shown
// yet. Shown, the canvas waits for the error dialog's OK, if one is open.
void WebPageOpen(int width, int height, const char* caption);
void WebPageShow();

// Painting one area: the area of the frame (the form's client area as
// WebCanvas composes it, `stride` pixels a row) goes to the canvas, then
// texts may be drawn over it, clipped to the area.
void WebPageUpload(const std::uint32_t* frame, int stride, int left, int top, int width,
                   int height);
void WebPageBeginText(int left, int top, int width, int height);
void WebPageText(int left, int top, const char* text, const char* font, const char* color);
void WebPageEndText();
int WebPageTextWidth(const char* text, const char* font);

// A modal dialog; the page takes no pointer input until its OK.
void WebPageShowError(const char* title, const char* message);

// Describes control `index` of the mirror, anew at every change, over the
// control's rectangle. `labelledBy` is the index of the control whose text
// names it, or -1; `checked` is 0 or 1 for one choice of a group, -1 for any
// other control; a `hidden` control is passed over by assistive tools.
void WebPageDescribe(int index, const char* role, const char* name, const char* description,
                     int labelledBy, int checked, int hidden, int left, int top, int width,
                     int height);

// Has assistive tools say `text` once, politely.
void WebPageAnnounce(const char* text);
}
