// SPDX-License-Identifier: MIT
// The functions of WebPage.js that the front end calls: the canvas, its
// painting, the error dialog and the mirror of the controls for assistive
// tools. Coordinates are the form's client pixels (CSS pixels of the canvas);
// texts are UTF-8 and end in a zero.
#pragma once

#include <cstdint>

extern "C" {

// Makes the canvas of a form and the mirror of its controls; none is shown yet.
void WebPageOpen(int width, int height, const char* caption);
void WebPageShow();

// Asks for WebFormPaint to be called before the next frame, once.
void WebPageRequestFrame();
void WebPageBeginPaint(int left, int top, int width, int height);  // clips to the area
void WebPageEndPaint();
void WebPageFill(int left, int top, int width, int height, const char* color);
// The `width` x `height` pixels at `sourceLeft`, `sourceTop` of a picture
// `stride` pixels wide, drawn at `left`, `top`; keyed pixels leave what lies below.
void WebPageDraw(const std::uint32_t* pixels, int stride, int sourceLeft, int sourceTop, int width,
                 int height, int left, int top);
void WebPageText(int left, int top, const char* text, const char* font, const char* color);
int WebPageTextWidth(const char* text, const char* font);

// A modal dialog; the page takes no pointer input until its OK.
void WebPageShowError(const char* title, const char* message);

// Describes control `index` of the mirror, anew at every change. `labelledBy`
// is the index of the control whose text names it, or -1; `pressed` is 0 or 1
// for a control that toggles, -1 for one that does not.
void WebPageDescribe(int index, const char* role, const char* name, const char* description,
                     int labelledBy, int pressed);
}
