// SPDX-License-Identifier: MIT
// Writes the main window's first frame as the window paints it, for the web
// page's static floor (bench/web/first-frame-floor.html): the window is made
// and created with no screen, painted whole into a canvas that records each
// step, and the steps go to frame.json in the folder given, each picture as
// it is drawn (keyed) to a PNG file beside it, packed as tightly as Qt can. Run it from a folder
// that holds graph/.
#include <QImage>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "bench/LayoutApplication.h"
#include "bench/SameWorkWindow.h"
#include "forms/Canvas.h"
#include "forms/qt/QtCanvas.h"
#include "window/Unit1.h"

namespace {

std::string Quoted(std::string_view text) {
  std::ostringstream quoted;
  quoted << '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted << '\\';
    quoted << c;
  }
  quoted << '"';
  return quoted.str();
}

const char* ColorName(forms::SystemColor color) {
  switch (color) {
    case forms::SystemColor::WindowText: return "\"WindowText\"";
    case forms::SystemColor::ThreeDLight: return "\"ThreeDLight\"";
  }
  return "\"WindowText\"";
}

std::string Box(const forms::Rect& r) {
  std::ostringstream box;
  box << '[' << r.left << ", " << r.top << ", " << r.width << ", " << r.height << ']';
  return box.str();
}

class RecordingCanvas final : public forms::TCanvas {
 public:
  explicit RecordingCanvas(std::string folder) : folder_(std::move(folder)) {}

  void Fill(const forms::Rect& area, forms::SystemColor color) override {
    Step() << "{\"fill\": " << Box(area) << ", \"color\": " << ColorName(color) << '}';
  }

  void Draw(forms::Point at, const forms::TPicture& picture, const forms::Rect& clip) override {
    std::ostringstream name;
    name << "picture-" << files_.size() << ".png";
    const auto [found, added] = files_.try_emplace(&picture, name.str());
    const QString path =
        QString::fromStdString(folder_) + '/' + QString::fromStdString(found->second);
    if (added && !forms::qt::ViewOf(picture).save(path, "PNG", 0)) std::exit(1);
    Step() << "{\"picture\": " << Quoted(found->second) << ", \"at\": [" << at.x << ", " << at.y
           << "], \"clip\": " << Box(clip) << '}';
  }

  void TextOut(forms::Point at, std::string_view text, const forms::TFont& font) override {
    if (text.empty()) return;
    Step() << "{\"text\": " << Quoted(text) << ", \"at\": [" << at.x << ", " << at.y
           << "], \"font\": " << Quoted(font.Name) << ", \"height\": " << font.Height
           << ", \"color\": " << ColorName(font.Color) << '}';
  }

  std::string Steps() const { return steps_.str(); }

 private:
  std::ostream& Step() { return steps_ << (steps_.tellp() > 0 ? ",\n  " : "  "); }

  std::string folder_;
  std::map<const forms::TPicture*, std::string> files_;
  std::ostringstream steps_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  LayoutApplication layoutOnly(ResourceBitmap);
  layoutOnly.CreateForm(frmVandrel);
  const forms::Size size = frmVandrel->ClientSize;
  RecordingCanvas canvas(argv[1]);
  frmVandrel->Paint(canvas, {0, 0, size.width, size.height});
  std::ofstream out(std::string(argv[1]) + "/frame.json");
  out << "{\"width\": " << size.width << ", \"height\": " << size.height << ", \"steps\": [\n"
      << canvas.Steps() << "\n]}\n";
  return out.good() ? 0 : 1;
}
