// SPDX-License-Identifier: MIT
// The contact sheet is for judging the look, so keyed pictures are shown with their key
// removed, exactly as the window draws them, and small ones are enlarged without smoothing.
#include "ContactSheet.h"

#include <QFont>
#include <QPainter>
#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "Catalog.h"
#include "Icon.h"
#include "Keying.h"
#include "Layout.h"
#include "Portraits.h"
#include "window/PictureFiles.h"

namespace artgen {

namespace {

using Library = std::map<std::string, QImage>;

// Composes one large PNG from freshly rendered pictures, without reading any file back.
// WriteContactSheet collects the bitmaps into a map by path, draws two previews of the window,
// then the enlarged portraits, the background, the built-in pieces and the icons at fixed
// positions. WindowPreview layers the same map's pictures at the Layout coordinates. Lookups use
// at(), so a path that AllBitmaps does not produce throws instead of leaving a gap.
const QColor SheetColor(36, 38, 44);
const QColor LabelColor(200, 204, 212);
const QColor CaptionColor(192, 192, 192);

void Label(QPainter& painter, QPoint at, const QString& text) {
  painter.setPen(LabelColor);
  painter.drawText(at, text);
}

// The key is taken from the picture's bottom-left pixel, so this suits only pictures that leave
// that corner empty; a fully painted one would lose whatever matches its corner.
void DrawKeyed(QPainter& painter, const QRect& target, const QImage& keyed) {
  painter.drawImage(target, WithKeyRemoved(keyed));
}

// The window as composed at run time, in the program's paint order (first at the bottom),
// with the given state for each portrait.
QImage WindowPreview(const Library& art, const std::array<PortraitState, 10>& states) {
  QImage window(WindowSize, QImage::Format_RGB32);
  window.fill(Qt::black);
  QPainter painter(&window);
  painter.drawImage(HorizontalPipeAt, art.at("window/builtin/TrubaHor.bmp"));
  DrawKeyed(painter, QRect(RightPipeAt, VerticalPipeSize), art.at("window/builtin/TrubaRight.bmp"));
  DrawKeyed(painter, QRect(LeftPipeAt, VerticalPipeSize), art.at("window/builtin/TrubaLeft.bmp"));
  DrawKeyed(painter, QRect(BackgroundAt, BackgroundSize), art.at("graph/vandrel.bmp"));

  // Sample captions where the program's labels stand, in its light grey and sans serif.
  QFont font;
  font.setFamilies({"MS Sans Serif", "Liberation Sans", "Arimo"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  painter.setFont(font);
  painter.setPen(CaptionColor);
  const std::array<const char*, 5> races{"Малоки:", "Пеленги:", "Люди:", "Фэяне:", "Гаальцы:"};
  const std::array<const char*, 5> words{"Хорошее", "Отличное", "Нормальное", "Плохое",
                                         "Враждебное"};
  for (std::size_t i = 0; i < races.size(); ++i) {
    const int y = CaptionRowsTop + static_cast<int>(i) * CaptionRowStep;
    const auto text = [&](int x, const char* utf8) {
      painter.drawText(QRect(x, y, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                       QString::fromUtf8(utf8));
    };
    text(CaptionX, races[i]);
    text(AttitudeX, words[i]);
  }

  for (std::size_t i = 0; i < Portraits.size(); ++i) {
    const Portrait& portrait = Portraits[i];
    DrawKeyed(painter, QRect(portrait.at, portrait.size),
              art.at(PortraitFile(portrait.which, states[i])));
  }
  painter.drawImage(NamePlaqueAt, art.at("window/builtin/LogoVandrel.bmp"));
  painter.drawImage(MakerPlaqueAt, art.at("window/builtin/LogoPellory.bmp"));
  return window;
}

}  // namespace

bool WriteContactSheet(const QString& file) {
  Library art;
  for (NamedBitmap& bitmap : AllBitmaps()) art.emplace(bitmap.path, std::move(bitmap.image));

  QImage sheet(1300, 2020, QImage::Format_RGB32);
  sheet.fill(SheetColor);
  QPainter painter(&sheet);
  QFont font("DejaVu Sans");
  font.setPixelSize(12);
  painter.setFont(font);

  std::array<PortraitState, 10> calm{};
  calm.fill(PortraitState::Normal);
  std::array<PortraitState, 10> mixed = calm;
  mixed[1] = PortraitState::Hover;
  mixed[2] = PortraitState::Selected;
  mixed[7] = PortraitState::Selected;
  mixed[9] = PortraitState::Hover;
  painter.drawImage(20, 30, WindowPreview(art, calm));
  Label(painter, {20, 20}, "Window, every portrait calm");
  painter.drawImage(600, 30, WindowPreview(art, mixed));
  Label(painter, {600, 20}, "Window: Human and Trader chosen, Peleng and Pirate under the mouse");

  // Portraits enlarged twice, three states side by side, two portraits per row.
  int index = 0;
  for (const Portrait& portrait : Portraits) {
    const int x0 = 20 + (index % 2) * 640;
    const int y0 = 580 + (index / 2) * 180;
    int x = x0;
    for (const PortraitState state :
         {PortraitState::Normal, PortraitState::Hover, PortraitState::Selected}) {
      const std::string path = PortraitFile(portrait.which, state);
      const QString name = QString::fromStdString(std::filesystem::path(path).filename().string());
      DrawKeyed(painter, QRect(QPoint(x, y0 + 16), portrait.size * 2), art.at(path));
      Label(painter, {x, y0 + 10},
            name + QString(" %1x%2").arg(portrait.size.width()).arg(portrait.size.height()));
      x += 200;
    }
    ++index;
  }

  const int y1 = 1490;
  DrawKeyed(painter, QRect(QPoint(20, y1 + 10), BackgroundSize), art.at("graph/vandrel.bmp"));
  Label(painter, {20, y1}, "vandrel.bmp 505x497");
  const auto builtin = [&](const char* name, QPoint at, bool keyed) {
    const QImage& image = art.at(std::string("window/builtin/") + name);
    const QRect target(at + QPoint(0, 10), image.size() * 2);
    keyed ? DrawKeyed(painter, target, image) : painter.drawImage(target, image);
    Label(painter, at, QString(name) + " (x2)");
  };
  builtin("TrubaHor.bmp", {560, y1}, false);
  builtin("LogoVandrel.bmp", {560, y1 + 60}, false);
  builtin("LogoPellory.bmp", {900, y1 + 60}, false);
  builtin("TrubaLeft.bmp", {560, y1 + 130}, true);
  builtin("TrubaRight.bmp", {700, y1 + 130}, true);

  int iconX = 840;
  for (const int size : IconSizes) {
    const QImage icon = RenderIcon(size);
    painter.drawImage(QPoint(iconX, y1 + 150), icon);
    painter.drawImage(QRect(QPoint(iconX, y1 + 210), icon.size() * 4), icon);
    Label(painter, {iconX, y1 + 140}, QString("icon %1").arg(size));
    iconX += size * 4 + 20;
  }
  painter.end();
  return sheet.save(file, "PNG");
}

}  // namespace artgen
