// SPDX-License-Identifier: MIT
// What a front end (forms/qt/, forms/win32/, forms/web/) defines, all of it.
// A new front end is a new folder beside those that does each of these:
//
//  1. An application object derived from TApplication (forms/Application.h):
//     - MakeHost(form): the toolkit window that shows a form, as its TFormHost;
//     - RunLoop(mainForm): shows the main form and handles events until it closes;
//     - ShowErrorBox(title, message): a modal box that shows the message as it is;
//     - OpenPictureFile and DecodePicture: OpenRegularFile and DecodeBitmap below;
//     - calls ReleaseForms() before its toolkit goes away.
//  2. A TFormHost for each form (forms/FormHost.h): Invalidate(area) and
//     TextWidth(text, font); AccessibleChanged if it tells assistive tools. It
//     hands the pointer to TForm::MouseDown, MouseMove and MouseUp in client
//     coordinates, calls TForm::CaptureLost when a press ends without a
//     release (a modal box, another window taking the pointer), and paints
//     through TForm::Paint. Where its toolkit gives a window an icon, it shows
//     the built-in icon the form names, and throws std::logic_error when that
//     icon is missing.
//  3. A TCanvas to paint with (forms/Canvas.h): Fill, Draw (a keyed pixel leaves
//     what lies below) and TextOut.
//  4. The functions below. forms/posix/ has FullPath, OpenRegularFile and
//     ReadRegularFile for any POSIX system; DecodeBitmap and BuiltInBitmap
//     are the toolkit's own, or, with none to hand, DecodeBmp
//     (forms/BitmapDecoder.h) decodes.
//
// The core calls none of these functions: it reaches the front end through
// its application object alone, so it links no front end. Loading a picture
// file (TApplication::LoadBitmapFile) opens the file, checks its headers and
// reads plain 24-bit pixels itself; any other kind it reads whole, checks
// (CheckBitmapFile) and only then hands to DecodeBitmap. The window calls
// BuiltInBitmap, and so needs a front end wherever it is linked, as a program
// does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/FileMessages.h"
#include "forms/Picture.h"
#include "forms/PictureFile.h"

namespace forms {

// The absolute, normalised form of `path` (relative to the working directory),
// as the system writes it; `path` itself when the working directory has no
// name any more. Only messages use it: a full path can be too long to open.
std::string FullPath(const std::string& path);

// Opens the regular file at `path`, relative to the working directory, for
// reading. Anything that is not a regular file is refused: a FIFO or a device
// could block or never end. Throws CannotOpenFile(FullPath(path), ...) when
// the file cannot be opened.
std::unique_ptr<TPictureFile> OpenRegularFile(const std::string& path);

// The regular file at `path` as OpenRegularFile opens it, read whole, but no
// more than `limit` + 1 bytes (ReadWhole in forms/PictureFile.h).
std::vector<std::uint8_t> ReadRegularFile(const std::string& path, std::size_t limit);

// Decodes the bytes of a whole bitmap file, or throws InvalidBitmap(). Bytes
// from a file have passed CheckBitmapFile first: a decoder may trust the
// offsets and sizes in their header.
TPicture DecodeBitmap(std::span<const std::uint8_t> file);

// A bitmap built into the program, by name; a missing one is a build fault.
TPicture BuiltInBitmap(std::string_view name);

}  // namespace forms
