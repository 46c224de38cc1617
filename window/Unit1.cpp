// SPDX-License-Identifier: MIT
#include "window/Unit1.h"

#include <array>
#include <string>
#include <string_view>

#include "window/PictureFiles.h"

// The constructor does not set this pointer, so it stays null until the window's creator assigns
// it.
TfrmVandrel* frmVandrel = nullptr;

namespace {

using forms::SystemColor;
using forms::TFont;

const TFont WindowFont{"MS Sans Serif", 11, SystemColor::WindowText};
// Differs from WindowFont only in colour: the labels need a light one because the window's own
// Color is WindowText.
const TFont LabelFont{"MS Sans Serif", 11, SystemColor::ThreeDLight};

// Names for the last constructor argument of the images, so the control list below reads without
// bare true and false.
constexpr bool Transparent = true;
constexpr bool Opaque = false;

// Ties one portrait to its control, handlers and spoken text. Pointers to members need no window
// object, so the table can be a compile-time constant; each use applies them to a window with
// this->*.
struct PortraitBinding {
  forms::TImage TfrmVandrel::*image;
  void (TfrmVandrel::*click)();
  void (TfrmVandrel::*move)();
  std::string_view name;  // what assistive tools call it
  std::string_view group;
};

// Group names passed to Describe, which tell the race choices from the profession choices.
constexpr std::string_view Race = "раса";
constexpr std::string_view Profession = "профессия";

// In the order of the Portrait enumeration.
constexpr std::array<PortraitBinding, 10> Portraits = {{
    {&TfrmVandrel::imgMalok, &TfrmVandrel::MalokClick, &TfrmVandrel::MalokMMove, "Малок", Race},
    {&TfrmVandrel::imgPeleng, &TfrmVandrel::PelengClick, &TfrmVandrel::PelengMMove, "Пеленг", Race},
    {&TfrmVandrel::imgMan, &TfrmVandrel::ManClick, &TfrmVandrel::ManMMove, "Человек", Race},
    {&TfrmVandrel::imgFeyan, &TfrmVandrel::FeyanClick, &TfrmVandrel::FeyanMMove, "Фэянин", Race},
    {&TfrmVandrel::imgGaal, &TfrmVandrel::GaalClick, &TfrmVandrel::GaalMMove, "Гаалец", Race},
    {&TfrmVandrel::imgWarrior, &TfrmVandrel::WarriorClick, &TfrmVandrel::WarriorMMove, "Воин",
     Profession},
    {&TfrmVandrel::imgMercenary, &TfrmVandrel::MercClick, &TfrmVandrel::MercMMove, "Наёмник",
     Profession},
    {&TfrmVandrel::imgTrader, &TfrmVandrel::TraderClick, &TfrmVandrel::TraderMove, "Торговец",
     Profession},
    {&TfrmVandrel::imgKorsar, &TfrmVandrel::KorsarClick, &TfrmVandrel::KorsarMMove, "Корсар",
     Profession},
    {&TfrmVandrel::imgPirate, &TfrmVandrel::PirateClick, &TfrmVandrel::PirateMMove, "Пират",
     Profession},
}};

// What assistive tools are told of a portrait showing the picture of `state`.
forms::AccessibleStates StatesShown(PortraitState state) {
  // Checked and hot exclude each other because a portrait has one state at a time. Normal gives
  // neither, yet the portrait still counts as checkable.
  return {.checkable = true,
          .checked = state == PortraitState::Selected,
          .hot = state == PortraitState::Hover};
}

}  // namespace

// The window's description: every control with its place, in paint order.
TfrmVandrel::TfrmVandrel(forms::TApplication& application)
    : TForm(application),
      imgTrubaHor(*this, {151, 4, 232, 14}, Opaque),
      imgTrubaRight(*this, {464, 24, 19, 98}, Transparent),
      imgTrubaLeft(*this, {53, 24, 19, 98}, Transparent),
      img(*this, {11, 1, 505, 497}, Transparent),
      lblMalok(*this, {214, 196, 42, 13}, "Малоки:", LabelFont),
      lblPeleng(*this, {214, 221, 46, 13}, "Пеленги:", LabelFont),
      lblChelovek(*this, {214, 246, 31, 13}, "Люди:", LabelFont),
      lblFeyan(*this, {214, 271, 38, 13}, "Фэяне:", LabelFont),
      lblGaal(*this, {214, 296, 47, 13}, "Гаальцы:", LabelFont),
      lblMal(*this, {270, 196, 3, 13}, "", LabelFont),
      lblPel(*this, {270, 221, 3, 13}, "", LabelFont),
      lblMan(*this, {270, 246, 3, 13}, "", LabelFont),
      lblFey(*this, {270, 271, 3, 13}, "", LabelFont),
      lblGal(*this, {270, 296, 3, 13}, "", LabelFont),
      imgGaal(*this, {383, 150, 84, 73}, Transparent),
      imgFeyan(*this, {326, 75, 89, 75}, Transparent),
      imgMan(*this, {226, 55, 89, 64}, Transparent),
      imgPeleng(*this, {126, 75, 88, 75}, Transparent),
      imgMalok(*this, {73, 150, 84, 73}, Transparent),
      imgWarrior(*this, {73, 284, 83, 73}, Transparent),
      imgMercenary(*this, {126, 357, 88, 75}, Transparent),
      imgTrader(*this, {226, 388, 89, 63}, Transparent),
      imgKorsar(*this, {326, 356, 88, 75}, Transparent),
      imgPirate(*this, {383, 284, 83, 73}, Transparent),
      imgVandrel(*this, {0, 0, 151, 23}, Opaque),
      imgPellory(*this, {383, 0, 151, 23}, Opaque) {
  Caption = "VANDREL";
  Position = {147, 8};
  OuterSize = {542, 535};
  // Control positions fit this area: imgPellory starts at 383 and is 151 wide, ending exactly at
  // 534. The outer size adds 8 across and 27 down for the frame.
  ClientSize = {534, 508};
  Color = SystemColor::WindowText;
  Font = WindowFont;
  Icon = "vandrel";
  // Work that reads picture files waits for this event; the constructor itself uses only built-in
  // bitmaps.
  OnCreate = [this] { VandrelFormCreate(); };

  imgTrubaHor.SetPicture(Application().BuiltInBitmap("TrubaHor"));
  imgTrubaRight.SetPicture(Application().BuiltInBitmap("TrubaRight"));
  imgTrubaLeft.SetPicture(Application().BuiltInBitmap("TrubaLeft"));
  imgVandrel.SetPicture(Application().BuiltInBitmap("LogoVandrel"));
  imgPellory.SetPicture(Application().BuiltInBitmap("LogoPellory"));

  for (const PortraitBinding& portrait : Portraits) {
    forms::TImage& image = this->*portrait.image;
    // The member pointer is copied into the handler, which then needs only the window itself.
    // Handlers capture this, so they must not be called once the window is gone.
    image.OnClick = [this, click = portrait.click] { (this->*click)(); };
    image.OnMouseMove = [this, move = portrait.move] { (this->*move)(); };
    image.Describe(std::string(portrait.name), std::string(portrait.group));
  }
  // A reader says each attitude after its race: "Малоки: Отличное".
  lblMal.SetLabelledBy(lblMalok);
  lblPel.SetLabelledBy(lblPeleng);
  lblMan.SetLabelledBy(lblChelovek);
  lblFey.SetLabelledBy(lblFeyan);
  lblGal.SetLabelledBy(lblGaal);
  // The choices in their groups' order, then the answer row by row.
  for (const PortraitBinding& portrait : Portraits)
    ReadingOrder.push_back(&(this->*portrait.image));
  // Paint order would not serve here: it starts the portraits with imgGaal and lists all the race
  // names before the first attitude. Pairing each name with its value keeps the rows together. The
  // background, pipes and logos are left out.
  ReadingOrder.insert(ReadingOrder.end(), {&lblMalok, &lblMal, &lblPeleng, &lblPel, &lblChelovek,
                                           &lblMan, &lblFeyan, &lblFey, &lblGaal, &lblGal});
}

void TfrmVandrel::VandrelFormCreate() {
  // The tables and the selection are set up before any portrait is shown. The attitude labels are
  // not touched here and keep the empty captions from the constructor.
  FillAttitudes();
  DoubleBuffered = true;
  ResetSelection();
  // Races and professions are both numbered from 1, as in the click handlers. Going through Show
  // also gives every portrait its accessible states, so they are right before the first click.
  for (int k = 1; k <= 5; ++k) Show(RacePortrait(k), PortraitState::Normal);
  for (int k = 1; k <= 5; ++k) Show(ProfessionPortrait(k), PortraitState::Normal);
  // Loaded last, so a portrait that fails to load throws before the background is reached.
  img.LoadFromFile(std::string(BackgroundFile));
}

forms::TImage& TfrmVandrel::ImageOf(Portrait portrait) {
  // The enumeration value is the row number, with no range check. PortraitFile indexes its own
  // table by the same value, so both must keep one order: 7 is imgTrader here and the "_torgash"
  // stem there. Reordering only one would put the wrong picture on a control.
  return this->*Portraits[static_cast<std::size_t>(portrait)].image;
}

// A failed load throws and leaves the portrait as it was, states included.
void TfrmVandrel::Show(Portrait portrait, PortraitState state) {
  forms::TImage& image = ImageOf(portrait);
  image.LoadFromFile(PortraitFile(portrait, state));
  image.SetStates(StatesShown(state));
}

// A failed load throws, which drops the rest of the effects, labels included.
void TfrmVandrel::CarryOut(const Effects& effects) {
  // Changes are applied in the order given, so if a portrait appears twice the later state stays.
  // Those shown before a failed load are not rolled back.
  for (const PictureChange& change : effects.pictures) Show(change.portrait, change.state);
  // No labels means the attitudes on screen still hold, so captions are left alone and nothing is
  // announced.
  if (!effects.labels) return;
  const AttitudeWords& words = *effects.labels;
  // Words come in race order from index 0, while the handlers count races from 1: the word for
  // race 3, Man, is words[2].
  lblMal.SetCaption(words[0]);
  lblPel.SetCaption(words[1]);
  lblMan.SetCaption(words[2]);
  lblFey.SetCaption(words[3]);
  lblGal.SetCaption(words[4]);
  // One call after all five captions are set, so the announcement covers the complete new answer.
  Announce({&lblMal, &lblPel, &lblMan, &lblFey, &lblGal});
}

// The handlers hold no logic of their own: each passes a fixed number to the selection rules and
// carries out what comes back. Race numbers follow the Portraits rows, so race k belongs to row k
// - 1.
void TfrmVandrel::MalokClick() { CarryOut(ChooseRace(1)); }
// No handler for the pointer leaving is bound, so a portrait showing its hover picture changes
// back only when a later result from the rules says so.
void TfrmVandrel::MalokMMove() { CarryOut(HoverRace(1)); }
void TfrmVandrel::PelengClick() { CarryOut(ChooseRace(2)); }
void TfrmVandrel::PelengMMove() { CarryOut(HoverRace(2)); }
void TfrmVandrel::ManClick() { CarryOut(ChooseRace(3)); }
void TfrmVandrel::ManMMove() { CarryOut(HoverRace(3)); }
void TfrmVandrel::FeyanClick() { CarryOut(ChooseRace(4)); }
void TfrmVandrel::FeyanMMove() { CarryOut(HoverRace(4)); }
void TfrmVandrel::GaalClick() { CarryOut(ChooseRace(5)); }
void TfrmVandrel::GaalMMove() { CarryOut(HoverRace(5)); }
// Professions start again from 1, so the number alone is ambiguous: 1 is Malok for the race
// functions and Warrior here. Profession k belongs to row k + 4, which puts Trader, 3, in row 7.
void TfrmVandrel::WarriorClick() { CarryOut(ChooseProfession(1)); }
void TfrmVandrel::WarriorMMove() { CarryOut(HoverProfession(1)); }
void TfrmVandrel::MercClick() { CarryOut(ChooseProfession(2)); }
void TfrmVandrel::MercMMove() { CarryOut(HoverProfession(2)); }
void TfrmVandrel::TraderClick() { CarryOut(ChooseProfession(3)); }
void TfrmVandrel::TraderMove() { CarryOut(HoverProfession(3)); }
void TfrmVandrel::KorsarClick() { CarryOut(ChooseProfession(4)); }
void TfrmVandrel::KorsarMMove() { CarryOut(HoverProfession(4)); }
void TfrmVandrel::PirateClick() { CarryOut(ChooseProfession(5)); }
void TfrmVandrel::PirateMMove() { CarryOut(HoverProfession(5)); }
