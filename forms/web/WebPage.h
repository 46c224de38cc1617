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

// Device pixels of the canvas a pixel of the form, as the page fits it to
// the viewport.
double WebPageScale();

// Painting one area: the canvas's device pixels `left` to `left + width` of
// `height` rows from `top` come from `rows`, `stride` pixels a row, whose
// first row is the canvas's row `top` from its first column. Then texts may
// be drawn over the area, clipped to it.
void WebPageUpload(const std::uint32_t* rows, int stride, int left, int top, int width, int height);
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
