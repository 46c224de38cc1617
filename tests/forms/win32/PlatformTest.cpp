// SPDX-License-Identifier: MIT
// The Win32 front end's own services, run under Wine: full paths and file
// reading with their refusals, each kind of bitmap and the table of every
// kind loaded from files as the program loads them, the built-in bitmaps, the canvas blending keyed
// pictures into a DIB section, a form's window kept on the screen, and what MSAA clients are told
// of a form. GoogleTest is not built for mingw: one line per check, then the counts.

#include <cstdio>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/bitmap/BitmapLayoutCheck.h"
#include "forms/win32/DibSection.h"
#include "forms/win32/DpiScale.h"
#include "forms/win32/WideText.h"
#include "forms/win32/Win32Application.h"
#include "forms/win32/Win32Canvas.h"
#include "forms/win32/Win32Files.h"
#include "forms/win32/Win32FormWindow.h"
#include "forms/win32/WinApi.h"
#include "tests/forms/win32/MsaaClient.h"
#include "tests/support/BitmapTable.h"
#include "tests/support/CheckRun.h"
#include "tests/support/PlainBitmapPixels.h"

namespace {

using forms::TPicture;
using Bytes = std::vector<std::uint8_t>;
using Pixels = std::vector<TPicture::Pixel>;

using check_run::Expect;

// The message of what `action` throws, or "" when it throws nothing.
std::string FailureOf(const std::function<void()>& action) {
  // Only exceptions derived from std::exception become text; anything else thrown passes through
  // to the caller. As "" stands for success, an exception with an empty message would look like
  // none.
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

std::string WorkingFolder() {
  wchar_t folder[MAX_PATH];
  // GetCurrentDirectoryW fills the buffer and returns the length without the closing null, so
  // pointer and count together describe just the path.
  return forms::win32::Narrow({folder, GetCurrentDirectoryW(MAX_PATH, folder)});
}

// CREATE_ALWAYS empties a file that is already there, so a short file written over a longer one
// keeps no old tail. Loaded relies on this, since it writes each picture under the same name. The
// share mode is 0, so the handle must be closed before anything can open the file for reading.
void PutFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const HANDLE file = CreateFileW(forms::win32::Widen(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // WriteFile requires somewhere to put the count when it is given no OVERLAPPED structure, even
  // though the count is not used here.
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

Bytes FileBytes(const std::string& path) {
  const std::unique_ptr<forms::TPictureFile> file = forms::win32::OpenRegularFile(path);
  Bytes bytes(static_cast<std::size_t>(file->Size()));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const std::size_t got = file->Read(std::span(bytes).subspan(filled));
    if (got == 0) break;
    filled += got;
  }
  bytes.resize(filled);
  return bytes;
}

void FullPaths(const std::string& here) {
  struct Case {
    std::string path;
    std::string full;
  };
  // The rows cover slashes turned into backslashes, "." and ".." folded away, and letters outside
  // ASCII kept. In the second row "graph/../graph/./fey_2.bmp" goes into graph, out, in again and
  // stays there, which leaves graph\fey_2.bmp.
  const Case cases[] = {
      {"graph/malok_1.bmp", here + "\\graph\\malok_1.bmp"},
      {"graph/../graph/./fey_2.bmp", here + "\\graph\\fey_2.bmp"},
      {"Карта/Звёзды.bmp", here + "\\Карта\\Звёзды.bmp"},
  };
  for (const Case& c : cases) {
    Expect(forms::win32::FullPath(c.path) == c.full, "FullPath(\"" + c.path + "\") is " + c.full);
  }
}

void Reading(const std::string& here) {
  const std::string folder = here + "\\Карта";
  const std::string file = folder + "\\данные.bin";
  // The result is not looked at: on a second run in the same working folder the directory already
  // exists and the call fails, which does no harm.
  CreateDirectoryW(forms::win32::Widen(folder).c_str(), nullptr);
  Bytes content(100);
  // Multiples of 7 taken modulo 256 do not repeat within 100 bytes (byte 36 is 252, byte 37 is 259
  // - 256 = 3), so a piece lost, doubled or out of place shows up in the comparison.
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i * 7);
  PutFile(file, content);

  // In pieces, as the loader reads: the whole file, then its end.
  const std::unique_ptr<forms::TPictureFile> opened = forms::win32::OpenRegularFile(file);
  Bytes got;
  // Seven does not divide 100: fourteen full pieces make 98 bytes, the fifteenth read gives the
  // last 2, and the next gives 0, which ends the loop. Only the bytes reported as read are
  // appended, so what the previous piece left in the buffer is not taken twice.
  std::uint8_t piece[7];
  while (const std::size_t read = opened->Read(piece)) got.insert(got.end(), piece, piece + read);
  Expect(opened->Size() == 100 && got == content,
         "a 100-byte file read seven bytes at a time gives its bytes, then its end");
  // The window names its files relative to the working folder, with slashes.
  Expect(FileBytes("Карта/данные.bin") == content,
         "a file named relative to the working folder is read");

  // A pipe or a device could block a read or never end: they are refused
  // once open, before anything is read.
  const HANDLE pipe = CreateNamedPipeW(L"\\\\.\\pipe\\vandrel-platform-test", PIPE_ACCESS_DUPLEX,
                                       PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
  struct Refusal {
    const char* what;
    std::string path;
    std::string reason;
    std::string shown = "";  // the path in the message, when not `path` itself
  };
  // The system's reasons are fetched with SystemMessage and not spelled out, so the rows hold
  // whatever language the system speaks. The first row must stay the missing file, because its
  // reason is examined again after the loop.
  const Refusal refusals[] = {
      {"a missing file", folder + "\\нет.bmp", forms::win32::SystemMessage(ERROR_FILE_NOT_FOUND)},
      {"a missing folder", here + "\\нет\\x.bmp",
       forms::win32::SystemMessage(ERROR_PATH_NOT_FOUND)},
      {"a folder", folder, forms::win32::SystemMessage(ERROR_ACCESS_DENIED)},
      {"the null device", "\\\\.\\NUL", "Not a regular file"},
      {"a named pipe", "\\\\.\\pipe\\vandrel-platform-test", "Not a regular file"},
      {"a missing file named relative to the working folder", "graph/нет.bmp",
       forms::win32::SystemMessage(ERROR_PATH_NOT_FOUND), here + "\\graph\\нет.bmp"},
      {"a missing file in a folder with a right-to-left override",
       here + "\\maps\u202Epmb.exe\\x.bmp", forms::win32::SystemMessage(ERROR_PATH_NOT_FOUND),
       here + "\\maps\\u202Epmb.exe\\x.bmp"},
  };
  for (const Refusal& refusal : refusals) {
    const std::string shown = refusal.shown.empty() ? refusal.path : refusal.shown;
    const std::string expected = "Cannot open file \"" + shown + "\". " + refusal.reason;
    const std::string failure = FailureOf([&] { forms::win32::OpenRegularFile(refusal.path); });
    Expect(failure == expected, std::string(refusal.what) + " is refused: " + failure);
  }
  // The pipe's name exists only while a handle to it is open. Closed before the loop, it would be
  // refused as missing and not as something other than a regular file.
  CloseHandle(pipe);
  const std::string reason = refusals[0].reason;
  // The test for emptiness comes first because back() needs at least one character. rfind with
  // position 0 matches only at the very start, so it asks whether the text begins with "System
  // error".
  Expect(!reason.empty() && reason.find_first_of("\r\n") == std::string::npos &&
             reason.back() != '.' && reason.rfind("System error", 0) != 0,
         "the system's words come as one line without a full stop: " + reason);
}

// The picture the program makes of `file`, as it loads it from the disk; what
// was thrown goes to `failure`.
TPicture Loaded(std::span<const std::uint8_t> file, std::string& failure) {
  forms::win32::Win32Application application;
  PutFile("loaded.bmp", file);
  TPicture picture;
  // When loading throws, the assignment does not happen and the picture stays as
  // default-constructed. Callers therefore look at the failure text before they trust the pixels.
  failure = FailureOf([&] { picture = application.LoadBitmapFile("loaded.bmp"); });
  return picture;
}

void Decodes(const bitmap_table::Sample& sample) {
  std::string failure;
  const TPicture picture = Loaded(sample.file, failure);
  Expect(failure.empty() &&
             Pixels(picture.Pixels().begin(), picture.Pixels().end()) ==
                 bitmap_table::SeenPixels(sample.picture) &&
             picture.TransparentColor() == (TPicture::Opaque | sample.key),
         std::string("decodes ") + sample.name + (failure.empty() ? "" : ": " + failure));
}

void Decoding() {
  using namespace bitmap_table;
  for (const Sample& sample : Samples) Decodes(sample);
  for (const Sample& sample : MoreSamples) Decodes(sample);

  // 16 bits in 5-6-5: red, white / blue, green, each exact in five or six bits.
  const Bitmap highColor = {.width = 2,
                            .height = 2,
                            .bitCount = 16,
                            .masks = {0xF800, 0x07E0, 0x001F},
                            .values = {Red, White, Blue, Green}};
  const Bytes pixels = {0x1F, 0x00, 0xE0, 0x07, 0x00, 0xF8, 0xFF, 0xFF};  // bottom row first
  std::string failure;
  const TPicture picture = Loaded(FileOf(highColor, pixels, bitmap_writer::BitFields), failure);
  Expect(failure.empty() &&
             Pixels(picture.Pixels().begin(), picture.Pixels().end()) == SeenPixels(highColor),
         "decodes 16 bits with 5-6-5 masks" + (failure.empty() ? "" : ": " + failure));
}

// The one table of every kind, loaded from real files as the program loads them.
void Table() {
  for (const bitmap_table::Case& c : bitmap_table::Cases()) {
    std::string failure;
    const TPicture picture = Loaded(c.file, failure);
    // Height is not compared by itself: with the width equal, a different height would change the
    // number of pixels and so fail the vector comparison.
    const bool shown =
        failure.empty() && picture.Width() == c.width &&
        Pixels(picture.Pixels().begin(), picture.Pixels().end()) == bitmap_table::OpaqueSeen(c);
    // A width of 0 in the table marks a file that must be refused, and then the exact message is
    // required, so a refusal for another reason, such as a file that cannot be opened, does not
    // pass.
    Expect(c.width == 0 ? failure == "Bitmap image is not valid" : shown,
           std::string(c.name) + (c.width == 0 ? " is refused" : " is shown as written") +
               (failure.empty() ? "" : ": " + failure));
  }
}

// Past 16384 pixels a side a valid bitmap fails as the system's own lack of memory.
void Bounds() {
  for (const int width : {16384, 16385}) {
    bitmap_writer::Bitmap row{.width = width, .height = 1};
    row.values.assign(static_cast<std::size_t>(width), 0x336699);
    std::string failure;
    const TPicture picture = Loaded(FileOf(row), failure);
    Expect(width == 16384 ? failure.empty() && picture.Width() == width
                          : failure == forms::win32::SystemMessage(ERROR_NOT_ENOUGH_MEMORY),
           std::to_string(width) + " pixels wide " +
               (width == 16384 ? "is shown" : "is refused for want of memory") +
               (failure.empty() ? "" : ": " + failure));
  }
}

void BuiltIn(const std::string& sourceDir) {
  forms::win32::Win32Application application;
  for (const char* name : {"TrubaHor", "TrubaRight", "TrubaLeft", "LogoVandrel", "LogoPellory"}) {
    const TPicture resource = application.BuiltInBitmap(name);
    const PlainPixels file =
        ReadPlainPixels(FileBytes(sourceDir + "\\window\\builtin\\" + name + ".bmp"));
    Expect(!resource.Empty() && resource.Width() == file.width &&
               resource.Height() == file.height &&
               std::equal(resource.Pixels().begin(), resource.Pixels().end(), file.pixels.begin(),
                          file.pixels.end()),
           std::string("the built-in ") + name + " is the picture of its file");
  }
  Expect(FailureOf([&] { application.BuiltInBitmap("Nothing"); }) ==
             "built-in bitmap Nothing is missing",
         "a missing built-in bitmap is a fault of the build");

  forms::TForm form(application);
  form.ClientSize = {100, 100};
  form.Icon = "Nothing";
  Expect(FailureOf([&] { forms::win32::Win32FormWindow window(form); }) ==
             "built-in icon Nothing is missing",
         "a missing built-in icon stops its window being made");
}

void Canvas() {
  const COLORREF light = GetSysColor(COLOR_3DLIGHT);
  // A COLORREF holds red in its lowest byte, while a picture's pixel holds blue there, so the
  // channels are taken apart and put back in the other order.
  const TPicture::Pixel F = GetRValue(light) << 16 | GetGValue(light) << 8 | GetBValue(light);
  const TPicture::Pixel R = 0xFFFF0000, G = 0xFF00FF00, Clear = 0;
  const TPicture picture(3, 2, {R, G, R, G, Clear, G});

  struct Case {
    const char* what;
    int dpi;
    forms::Rect clip;  // the control's bounds, in form pixels
    forms::Rect area;  // what is being painted, in device pixels
    const char* rows;  // the 6 x 4 form pixels after drawing the picture at (1, 1)
  };
  // In the first row the picture R G R / G clear G lands at (1, 1): the second line reads F R G R
  // F F, and the clear pixel lets the F below it through in the third. The last row paints only
  // device columns 0 to 4, so the green pixel that covers columns 4 and 5 shows just its left
  // half.
  const Case cases[] = {
      {"a keyed pixel leaves what lies below",
       96,
       {1, 1, 3, 2},
       {0, 0, 6, 4},
       "FFFFFF"
       "FRGRFF"
       "FGFGFF"
       "FFFFFF"},
      {"the control's bounds clip the picture",
       96,
       {1, 1, 2, 2},
       {0, 0, 6, 4},
       "FFFFFF"
       "FRGFFF"
       "FGFFFF"
       "FFFFFF"},
      {"nothing is drawn outside the painted area",
       96,
       {1, 1, 3, 2},
       {0, 0, 6, 2},
       "FFFFFF"
       "FRGRFF"
       "FFFFFF"
       "FFFFFF"},
      // Each form pixel covers the device pixels whose centres fall in it:
      // at 150 % the odd ones take two columns and rows, the even ones one.
      {"at 144 DPI each picture pixel is the nearest one",
       144,
       {1, 1, 3, 2},
       {0, 0, 9, 6},
       "FFFFFFFFF"
       "FRRGRRFFF"
       "FRRGRRFFF"
       "FGGFGGFFF"
       "FFFFFFFFF"
       "FFFFFFFFF"},
      {"at 192 DPI each picture pixel is a square of four",
       192,
       {1, 1, 3, 2},
       {0, 0, 12, 8},
       "FFFFFFFFFFFF"
       "FFFFFFFFFFFF"
       "FFRRGGRRFFFF"
       "FFRRGGRRFFFF"
       "FFGGFFGGFFFF"
       "FFGGFFGGFFFF"
       "FFFFFFFFFFFF"
       "FFFFFFFFFFFF"},
      {"at 192 DPI the painted area clips within a picture pixel",
       192,
       {1, 1, 3, 2},
       {0, 0, 5, 8},
       "FFFFFFFFFFFF"
       "FFFFFFFFFFFF"
       "FFRRGFFFFFFF"
       "FFRRGFFFFFFF"
       "FFGGFFFFFFFF"
       "FFGGFFFFFFFF"
       "FFFFFFFFFFFF"
       "FFFFFFFFFFFF"},
  };
  for (const Case& c : cases) {
    const forms::win32::DpiScale scale(c.dpi);
    const forms::Size size = scale.ToDevice(forms::Size{6, 4});
    const forms::win32::DibSection target(size.width, size.height);
    forms::win32::FontCache fonts;
    // The background is filled through a canvas open to the whole bitmap, and the picture is then
    // drawn through a second one limited to the case's area. Pixels outside that area thus have a
    // known colour, and any stray drawing shows.
    forms::win32::Win32Canvas(target, fonts, scale, {0, 0, size.width, size.height})
        .Fill({0, 0, 6, 4}, forms::SystemColor::ThreeDLight);
    forms::win32::Win32Canvas(target, fonts, scale, c.area).Draw({1, 1}, picture, c.clip);
    // GDI may hold drawing calls back in a batch. Flushing makes sure they have reached the bitmap
    // before its memory is read directly.
    GdiFlush();
    std::string rows;
    for (const std::uint32_t pixel : target.Pixels()) {
      // The top byte is dropped because GDI drawing gives it no dependable value. A colour that is
      // none of the three becomes '?', so a wrong blend cannot pass as background.
      const std::uint32_t rgb = pixel & 0xFFFFFF;
      rows += rgb == (R & 0xFFFFFF) ? 'R' : rgb == (G & 0xFFFFFF) ? 'G' : rgb == F ? 'F' : '?';
    }
    Expect(rows == c.rows, std::string(c.what) + " (" + rows + ")");
  }
}

// Form pixels to device pixels and back at the usual scales; a move past the
// window's left or top edge (the pointer held by a press) stays negative.
void Scaling() {
  struct Case {
    int dpi;
    int form;
    int device;     // the form pixel's first device pixel
    int deviceEnd;  // one past its last
  };
  // At 144 DPI form pixel 1 spans 1.5 to 3, which holds the centres of device pixels 1 and 2, so
  // it runs from 1 up to 3. Form pixel -1 spans -1.5 to 0 and starts at -2; rounding towards zero
  // would start it at -1.
  const Case cases[] = {
      {96, 0, 0, 1},  {96, 533, 533, 534},    {96, -3, -3, -2},     {144, 0, 0, 1},
      {144, 1, 1, 3}, {144, 2, 3, 4},         {144, 534, 801, 802}, {144, -1, -2, 0},
      {192, 0, 0, 2}, {192, 507, 1014, 1016}, {192, -1, -2, 0},     {120, 4, 5, 6},
  };
  for (const Case& c : cases) {
    const forms::win32::DpiScale scale(c.dpi);
    bool back = true;
    for (int device = c.device; device < c.deviceEnd; ++device)
      back &= scale.ToForm(device) == c.form;
    // The end of a form pixel is taken as the start of the next one, so neighbours must meet
    // without a gap or an overlap, and every device pixel between must lead back to the same form
    // pixel.
    Expect(scale.ToDevice(c.form) == c.device && scale.ToDevice(c.form + 1) == c.deviceEnd && back,
           "at " + std::to_string(c.dpi) + " DPI form pixel " + std::to_string(c.form) +
               " is device pixels " + std::to_string(c.device) + ".." +
               std::to_string(c.deviceEnd - 1));
  }
  const forms::win32::DpiScale half(144);
  // Device columns 1 and 2 both belong to form column 1, so the first rectangle shrinks to one
  // pixel. Columns 2 and 3 belong to form columns 1 and 2, so the second has to widen to touch
  // both.
  Expect(half.CoveringInForm({1, 3, 2, 1}) == forms::Rect{1, 2, 1, 1} &&
             half.CoveringInForm({2, 0, 2, 2}) == forms::Rect{1, 0, 2, 2},
         "a device rectangle is covered by the form pixels it shows");
}

void Placement() {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  struct Case {
    const char* what;
    forms::Point position;
    // The outer corner expected, given the window's outer size.
    std::function<forms::Point(int width, int height)> expected;
  };
  // The expected corner is a function because the outer size, frame included, is known only once
  // the window exists. The first row needs a work area with room for the whole window at (147, 8),
  // which is at least 681 x 516 for the client area alone.
  const Case cases[] = {
      {"a window that fits stands where its form asks",
       {147, 8},
       [](int, int) {
         return forms::Point{147, 8};
       }},
      {"a window past the bottom-right moves just enough to fit",
       {work.right - 100, work.bottom - 50},
       [&](int width, int height) {
         return forms::Point{work.right - width, work.bottom - height};
       }},
      {"a window past the top-left moves onto the screen",
       {work.left - 40, work.top - 30},
       [&](int, int) {
         return forms::Point{work.left, work.top};
       }},
  };
  forms::win32::Win32Application application;
  for (const Case& c : cases) {
    forms::TForm form(application);
    form.Caption = "placement";
    form.Position = c.position;
    form.ClientSize = {534, 508};
    // The window is declared after its form, so it is destroyed first in each round and never
    // outlives the form it was made from.
    const forms::win32::Win32FormWindow window(form);
    RECT outer{};
    GetWindowRect(window.Handle(), &outer);
    const forms::Point expected = c.expected(outer.right - outer.left, outer.bottom - outer.top);
    Expect(outer.left == expected.x && outer.top == expected.y,
           std::string(c.what) + " (at " + std::to_string(outer.left) + ", " +
               std::to_string(outer.top) + ")");
  }
}

// A background, a portrait that answers clicks, a caption and the value it labels.
struct Panel final : forms::TForm {
  explicit Panel(forms::TApplication& application)
      : TForm(application),
        background(*this, {0, 0, 200, 120}, false),
        portrait(*this, {10, 10, 40, 30}, false),
        caption(*this, {10, 60, 40, 13}, "Малоки:", {"MS Sans Serif", 11, {}}),
        value(*this, {60, 60, 3, 13}, "", {"MS Sans Serif", 11, {}}) {
    Caption = "panel";
    // The outer size does not follow from the client size below: it is the larger of the two and
    // decides the window's real size, which FollowingTheMonitorsDpi relies on.
    OuterSize = {542, 535};
    ClientSize = {200, 120};
    portrait.OnClick = [this] { ++clicks; };
    portrait.Describe("Малок", "раса");
    value.SetLabelledBy(caption);
  }
  // Members are built in this order whatever the constructor's list says. Accessibility counts on
  // the resulting numbers: the background is skipped, the portrait is child 1, the caption 2 and
  // the value 3.
  forms::TImage background;
  forms::TImage portrait;
  forms::TLabel caption;
  forms::TLabel value;
  int clicks = 0;
};

using msaa_client::Child;
using msaa_client::NumberOf;
using msaa_client::TextOf;

std::string NameOf(IAccessible& object, LONG id) {
  return TextOf(&IAccessible::get_accName, object, id);
}

// The events a tool would hear, as "name 3" or "state 1".
std::vector<std::string> heard;  // a hook procedure takes no context

void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND, LONG object, LONG child, DWORD, DWORD) {
  // Events about other parts of the window, such as its frame or title bar, are left out, so the
  // list holds only the client object and its children.
  if (object != OBJID_CLIENT) return;
  heard.push_back((event == EVENT_OBJECT_NAMECHANGE ? "name " : "state ") + std::to_string(child));
}

// Handles what is queued now and returns as soon as the queue is empty, without waiting. This is
// also the moment at which events from an out-of-context hook reach Hear.
void PumpMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// What MSAA clients see of a form: the window's client object, its children
// as simple elements, their places, hit tests, states and the press.
void Accessibility() {
  // Declared outside the block below so that the reference is still held after the application and
  // its window are gone, which the last check needs.
  IAccessible* object = nullptr;
  {
    forms::win32::Win32Application application;
    Panel* panel = nullptr;
    application.CreateForm(panel);
    const HWND window = forms::win32::Win32Application::WindowOf(*panel);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    const HRESULT got =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&object));
    Expect(got == S_OK && object != nullptr, "the client area answers with an IAccessible " +
                                                 std::to_string(static_cast<unsigned long>(got)));
    // Every later step calls through the object, so the test stops here; the check above has
    // already counted the failure.
    if (object == nullptr) return;

    LONG count = 0;
    object->get_accChildCount(&count);
    Expect(count == 4,
           "four children: the portrait, the two labels and the alert, not the background (" +
               std::to_string(count) + ")");
    Expect(NameOf(*object, CHILDID_SELF) == "panel", "the client is named by the caption");
    Expect(NameOf(*object, 1) == "Малок" &&
               NumberOf(&IAccessible::get_accRole, *object, 1) == ROLE_SYSTEM_PUSHBUTTON,
           "child 1 is the push button Малок");
    Expect(TextOf(&IAccessible::get_accDescription, *object, 1) == "раса",
           "described by its group");
    Expect(NameOf(*object, 2) == "Малоки:" &&
               NumberOf(&IAccessible::get_accRole, *object, 2) == ROLE_SYSTEM_STATICTEXT,
           "child 2 is the caption, as static text");

    // At 96 DPI form and client pixels are the same, so the portrait's corner at (10, 10) only
    // needs moving to screen coordinates, which is what MSAA speaks.
    POINT corner{10, 10};
    ClientToScreen(window, &corner);
    LONG left = 0, top = 0, width = 0, height = 0;
    object->accLocation(&left, &top, &width, &height, Child(1));
    Expect(left == corner.x && top == corner.y && width == 40 && height == 30,
           "the portrait's place on screen");
    VARIANT hit;
    VariantInit(&hit);
    object->accHitTest(corner.x + 20, corner.y + 15, &hit);
    Expect(hit.vt == VT_I4 && hit.lVal == 1, "a hit test on the portrait finds it");
    // Client point (160, 100) lies outside the portrait and both labels. The same VARIANT can be
    // used again without clearing, as a VT_I4 owns no memory.
    object->accHitTest(corner.x + 150, corner.y + 90, &hit);
    Expect(hit.vt == VT_I4 && hit.lVal == CHILDID_SELF, "the background is the client itself");

    // The click count is read after the call returns and before any message is handled, so 0 shows
    // that the handler was not run from within the call. PumpMessages then lets the waiting press
    // through.
    Expect(object->accDoDefaultAction(Child(1)) == S_OK && panel->clicks == 0,
           "a press is answered at once and runs after");
    PumpMessages();
    Expect(panel->clicks == 1, "the press ran the click handler");
    Expect(object->accDoDefaultAction(Child(2)) == DISP_E_MEMBERNOTFOUND,
           "a label offers no press");

    // The hook has to be in place before the first state change. It is limited to this process,
    // and its events wait until this thread fetches messages.
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, Hear,
                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    panel->portrait.SetStates({.checkable = true, .checked = true});
    Expect((NumberOf(&IAccessible::get_accState, *object, 1) & STATE_SYSTEM_CHECKED) != 0,
           "checked shows as STATE_SYSTEM_CHECKED");
    // The new set replaces the old one as a whole: checked is not named here, so it falls back to
    // false, and the check below wants it gone.
    panel->portrait.SetStates({.checkable = true, .hot = true});
    const LONG hot = NumberOf(&IAccessible::get_accState, *object, 1);
    Expect((hot & STATE_SYSTEM_HOTTRACKED) != 0 && (hot & STATE_SYSTEM_CHECKED) == 0,
           "hot shows as STATE_SYSTEM_HOTTRACKED");
    Expect((NumberOf(&IAccessible::get_accState, *object, 2) & STATE_SYSTEM_INVISIBLE) != 0 &&
               (NumberOf(&IAccessible::get_accState, *object, 3) & STATE_SYSTEM_INVISIBLE) != 0,
           "the caption, said within its value's name, and the empty value are passed over");
    panel->value.SetCaption("Отличное");
    Expect(NameOf(*object, 3) == "Малоки: Отличное" &&
               (NumberOf(&IAccessible::get_accState, *object, 3) & STATE_SYSTEM_INVISIBLE) == 0,
           "a value is named by its text after its caption's, and shown once it has one");
    // Pumping must come before unhooking, for the events have only been queued so far and none
    // would be heard otherwise.
    PumpMessages();
    UnhookWinEvent(hook);
    std::string events;
    for (const std::string& event : heard) events += event + ";";
    // Two calls of SetStates give the two events for child 1. The new caption gives child 3 a name
    // event and then a state event, as it stops being invisible.
    Expect(events == "state 1;state 1;name 3;state 3;",
           "tools hear of each state change and of the new text (" + events + ")");
    panel->Announce({&panel->value});
    Expect(NameOf(*object, 4) == "Малоки: Отличное" &&
               NumberOf(&IAccessible::get_accRole, *object, 4) == ROLE_SYSTEM_ALERT,
           "an announcement is the alert's name");
  }
  LONG count = 0;
  // The reference taken earlier keeps the object itself alive, so the call is valid although the
  // window behind it no longer exists. Release comes last for the same reason.
  Expect(object->get_accChildCount(&count) == RPC_E_DISCONNECTED,
         "a tool holding the object after the window went gets an error, not a crash");
  object->Release();
}

// The client area is what the form's outer size leaves inside a sizing
// border, and a fixed border goes round it; at another DPI the client area
// and the pointer scale with it.
void FollowingTheMonitorsDpi() {
  forms::win32::Win32Application application;
  Panel* panel = nullptr;
  application.CreateForm(panel);
  const HWND window = forms::win32::Win32Application::WindowOf(*panel);
  const auto shown = [window] {
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    return std::to_string(outer.right - outer.left) + "x" +
           std::to_string(outer.bottom - outer.top) + " at " + std::to_string(outer.left) + "," +
           std::to_string(outer.top) + " around " + std::to_string(client.right) + "x" +
           std::to_string(client.bottom);
  };
  Expect((GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME) == 0 &&
             shown() == "540x533 at 0,0 around 534x508",
         "a fixed border round the 534 x 508 that a sizing border of 542 x 535 leaves (" + shown() +
             ")");
  MINMAXINFO limits{};
  SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  Expect(limits.ptMinTrackSize.x == 540 && limits.ptMinTrackSize.y == 533 &&
             limits.ptMaxTrackSize.x == 540 && limits.ptMaxTrackSize.y == 533,
         "the smallest and the largest size are both 540 x 533");

  RECT suggested{300, 40, 1300, 1040};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  const std::string at192 = shown();
  Expect(at192.find(" at 300,40 around 1068x1016") != std::string::npos,
         "moved to a monitor of 192 DPI the client area doubles where Windows puts it (" + at192 +
             ")");
  const auto click = [window](int x, int y) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  };
  click(19, 19);  // form pixel 9, 9: beside the portrait
  click(20, 20);  // form pixel 10, 10: its corner
  Expect(panel->clicks == 1, "a click lands on what is drawn under the pointer at 192 DPI (" +
                                 std::to_string(panel->clicks) + " clicks)");
  IAccessible* object = nullptr;
  AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                             reinterpret_cast<void**>(&object));
  if (object == nullptr) return Expect(false, "the window gives no IAccessible at 192 DPI");
  POINT corner{20, 20};
  ClientToScreen(window, &corner);
  LONG left = 0, top = 0, width = 0, height = 0;
  object->accLocation(&left, &top, &width, &height, Child(1));
  VARIANT hit;
  VariantInit(&hit);
  object->accHitTest(corner.x + 79, corner.y + 59, &hit);
  Expect(left == corner.x && top == corner.y && width == 80 && height == 60 && hit.vt == VT_I4 &&
             hit.lVal == 1,
         "tools find the portrait where it is drawn at 192 DPI");
  object->Release();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::printf("usage: win32_platform_tests SOURCE_DIR (as Windows names it)\n");
    return 2;
  }
  const std::string here = WorkingFolder();
  FullPaths(here);
  Reading(here);
  Decoding();
  Table();
  Bounds();
  BuiltIn(argv[1]);
  Canvas();
  Scaling();
  Placement();
  Accessibility();
  FollowingTheMonitorsDpi();
  return check_run::Verdict();
}
