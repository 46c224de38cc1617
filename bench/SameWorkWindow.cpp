// SPDX-License-Identifier: MIT
#include "bench/SameWorkWindow.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResource>
#include <cstdlib>
#include <span>
#include <string>

#include "bench/FloorPictures.h"
#include "forms/Platform.h"
#include "forms/bitmap/MemoryFile.h"
#include "forms/qt/QtCanvas.h"
#include "window/PictureFiles.h"

namespace {

forms::Extent Shown(const forms::TImage& image) {
  return {image.Bounds().width, image.Bounds().height};
}

}  // namespace

SameWorkWindow::SameWorkWindow(const TfrmVandrel& layout)
    : layout_(layout), portraits_{&layout.imgMalok,     &layout.imgPeleng, &layout.imgMan,
                                  &layout.imgFeyan,     &layout.imgGaal,   &layout.imgWarrior,
                                  &layout.imgMercenary, &layout.imgTrader, &layout.imgKorsar,
                                  &layout.imgPirate} {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setWindowTitle(QString::fromStdString(layout.Caption));
  setFixedSize(layout.ClientSize.width, layout.ClientSize.height);
  // The window loads its pictures as it is made, before it is shown.
  for (std::size_t k = 0; k < portraits_.size(); ++k) {
    states_[k] = PortraitState::Normal;
    pictures_[portraits_[k]] =
        ReadKeyedPicture(PortraitFile(static_cast<Portrait>(k), states_[k]), Shown(*portraits_[k]));
  }
  pictures_[&layout.img] = ReadKeyedPicture(std::string(BackgroundFile), Shown(layout.img));
}

void SameWorkWindow::mouseMoveEvent(QMouseEvent* event) {
  const forms::Rect& malok = layout_.imgMalok.Bounds();
  const QPoint at = event->position().toPoint();
  const int race = malok.Contains({at.x(), at.y()}) ? 1 : 2;
  for (const PictureChange& change : HoverRace(race).pictures) {
    const auto k = static_cast<std::size_t>(change.portrait);
    const std::vector<std::uint8_t> bytes =
        ReadFileBytes(PortraitFile(change.portrait, change.state));
    // The floor knows which pictures stay as they are, and decodes none of them.
    if (change.state == states_[k]) continue;
    states_[k] = change.state;
    pictures_[portraits_[k]] = DecodeKeyed(bytes, Shown(*portraits_[k]));
    const forms::Rect& place = portraits_[k]->Bounds();
    update(place.left, place.top, place.width, place.height);
  }
}

void SameWorkWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  forms::qt::QtCanvas canvas(painter);
  for (const QRect& part : event->region()) {
    const forms::Rect area{part.x(), part.y(), part.width(), part.height()};
    painter.setClipRect(part);
    canvas.Fill(area, layout_.Color);
    for (const forms::TControl* control : layout_.Controls()) {
      const forms::Rect& bounds = control->Bounds();
      if (!bounds.Intersects(area)) continue;
      if (const auto own = pictures_.find(control); own != pictures_.end()) {
        canvas.Draw({bounds.left, bounds.top}, own->second, bounds.Intersected(area));
      } else if (const auto* image = dynamic_cast<const forms::TImage*>(control)) {
        canvas.Draw({bounds.left, bounds.top}, image->Picture(), bounds.Intersected(area));
      } else {
        control->Paint(canvas);  // a label's caption
      }
    }
  }
}

std::unique_ptr<forms::TPictureFile> ResourceBitmap(std::string_view name) {
  // The resource's bytes belong to the program: they outlive the QResource.
  const QResource resource(QStringLiteral(":") +
                           QString::fromStdString(forms::BuiltInBitmapPath(name)));
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
    std::exit(1);
  }
  return std::make_unique<forms::MemoryFile>(
      std::span(reinterpret_cast<const std::uint8_t*>(resource.data()),
                static_cast<std::size_t>(resource.size())));
}
