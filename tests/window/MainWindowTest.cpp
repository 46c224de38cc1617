// SPDX-License-Identifier: MIT
// The real main window on Qt's offscreen platform, in a scratch working
// directory holding a copy of the program's pictures, driven by Qt mouse events.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "forms/qt/QtApplication.h"
#include "tests/support/PrintedAttitudes.h"
#include "window/Unit1.h"

namespace {

namespace fs = std::filesystem;
using forms::TImage;

// Records error boxes instead of showing them.
class RecordingApplication final : public forms::qt::QtApplication {
 public:
  // The application takes argc by reference, so the fixture keeps argc and argv as members
  // declared ahead of the application; they are still alive when it is destroyed.
  RecordingApplication(int& argc, char** argv) : QtApplication(argc, argv) {}
  // Messages stay in order of arrival. Several tests compare the whole list, so one extra or
  // repeated message fails them.
  std::vector<std::string> errors;

 protected:
  // The title is dropped, and the call returns at once with no modal loop, so the event that
  // raised the error runs on to its end inside the test.
  void ShowErrorBox(const std::string&, const std::string& message) override {
    errors.push_back(message);
  }
};

// A portrait control and its files for the states 1, 2 and 3.
struct PortraitFiles {
  const char* name;
  // A pointer to member, not to a control, lets the table be a compile-time constant although the
  // form exists only after Start. ImageOf joins it with the live form.
  TImage TfrmVandrel::*image;
  std::array<const char*, 3> files;
};

// In the order of the Portrait enumeration: the race group, then the profession group.
constexpr std::array<PortraitFiles, 10> Portraits = {{
    {"Malok",
     &TfrmVandrel::imgMalok,
     {"graph/malok_1.bmp", "graph/malok_2.bmp", "graph/malok_3.bmp"}},
    {"Peleng",
     &TfrmVandrel::imgPeleng,
     {"graph/peleng_1.bmp", "graph/peleng_2.bmp", "graph/peleng_3.bmp"}},
    {"Man", &TfrmVandrel::imgMan, {"graph/man_1.bmp", "graph/man_2.bmp", "graph/man_3.bmp"}},
    {"Feyan", &TfrmVandrel::imgFeyan, {"graph/fey_1.bmp", "graph/fey_2.bmp", "graph/fey_3.bmp"}},
    {"Gaal", &TfrmVandrel::imgGaal, {"graph/gaal_1.bmp", "graph/gaal_2.bmp", "graph/gaal_3.bmp"}},
    {"Warrior",
     &TfrmVandrel::imgWarrior,
     {"graph/_warrior_1.bmp", "graph/_warrior_2.bmp", "graph/_warrior_3.bmp"}},
    {"Mercenary",
     &TfrmVandrel::imgMercenary,
     {"graph/_merc_1.bmp", "graph/_merc_2.bmp", "graph/_merc_3.bmp"}},
    {"Trader",
     &TfrmVandrel::imgTrader,
     {"graph/_torgash_1.bmp", "graph/_torgash_2.bmp", "graph/_torgash_3.bmp"}},
    {"Korsar",
     &TfrmVandrel::imgKorsar,
     {"graph/_korsar_1.bmp", "graph/_korsar_2.bmp", "graph/_korsar_3.bmp"}},
    {"Pirate",
     &TfrmVandrel::imgPirate,
     {"graph/_pirate_1.bmp", "graph/_pirate_2.bmp", "graph/_pirate_3.bmp"}},
}};

// The enumerator's value is the row index, unchecked. Tests also go the other way and cast 0 to 9
// to Portrait, so reordering either the enumeration or the table breaks both directions.
const PortraitFiles& RowOf(Portrait portrait) {
  return Portraits[static_cast<std::size_t>(portrait)];
}

// States count from 1 and the array from 0: state 2 of Gaal reads files[1], "graph/gaal_2.bmp". A
// state of 0 would wrap round to an enormous index.
const char* FileOf(Portrait portrait, PortraitState state) {
  return RowOf(portrait).files[static_cast<std::size_t>(state) - 1];
}

// One of the program's 24-bit bitmap files as a transparent picture control
// holds it, read here rather than by the decoder under test: 0xFFRRGGBB, top
// row first, with the bottom-left colour cleared to 0.
struct KeyedArt {
  // Both sizes stay 0, with no pixels, when the constructor rejects the file.
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  // A file that cannot be opened gives no bytes and ends in the same rejection as a malformed one.
  // The rejection is recorded with ADD_FAILURE because the fatal ASSERT macros cannot be used in a
  // constructor.
  explicit KeyedArt(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // Reads a little-endian number by starting at its highest byte. The bytes 10 20 30 (hex) give
    // 0x302010, so a pixel stored as blue, green, red comes out as 0xRRGGBB. A read past the end
    // of a truncated file throws from at().
    const auto field = [&bytes](std::size_t at, int size) {
      std::uint32_t value = 0;
      for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes.at(at + i);
      return value;
    };
    // The length test must come first: it guarantees that the header bytes read by the later tests
    // and by the lines below exist.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || field(28, 2) != 24 ||
        field(30, 4) != 0) {
      ADD_FAILURE() << file << " is not a plain 24-bit bitmap";
      return;
    }
    // The height is signed: a negative value means the rows are stored top first, a positive one
    // bottom first.
    const auto storedHeight = static_cast<std::int32_t>(field(22, 4));
    width = static_cast<int>(field(18, 4));
    height = std::abs(storedHeight);
    // Stored rows are padded to a multiple of four bytes. A width of 5 needs 15 bytes and takes
    // 16; a width of 4 needs 12 and takes exactly 12.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    for (int y = 0; y < height; ++y) {
      // Turns either storage order into top row first. With a positive height of 3, output row 0
      // comes from stored row 2.
      const int stored = storedHeight < 0 ? y : height - 1 - y;
      const std::size_t row = field(10, 4) + static_cast<std::size_t>(stored) * stride;
      for (int x = 0; x < width; ++x) {
        const std::size_t at = row + static_cast<std::size_t>(x) * 3;
        // The forced alpha keeps real black, 0xFF000000, distinct from the 0 that marks a
        // see-through pixel.
        pixels.push_back(0xFF000000 | field(at, 3));
      }
    }
    // The key is copied out before the loop, because the loop also clears the pixel it was taken
    // from.
    const std::uint32_t key = At(0, height - 1);
    for (std::uint32_t& pixel : pixels) {
      if (pixel == key) pixel = 0;
    }
  }

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The sizes are compared first because std::equal takes its length from the picture alone and
// would run past the end of smaller art.
bool SamePixels(const forms::TPicture& picture, const KeyedArt& art) {
  return picture.Width() == art.width && picture.Height() == art.height &&
         std::equal(picture.Pixels().begin(), picture.Pixels().end(), art.pixels.begin());
}

// The expected message holds an absolute path although the picture is named relatively. It is
// built from the current directory, so it matches only while the scratch directory is current.
std::string NoSuchFile(const std::string& relative) {
  return "Cannot open file \"" + (fs::current_path() / relative).string() +
         "\". No such file or directory.";
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps tests apart, and the seed separates runs that were given different
    // seeds.
    scratch_ =
        fs::temp_directory_path() /
        ("vandrel-window-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name; copying onto existing
    // files would otherwise fail.
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
    // Without the recursive option only the files directly inside graph are copied, not nested
    // directories.
    fs::copy(fs::path(VANDREL_SOURCE_DIR) / "graph", scratch_ / "graph");
    previous_ = fs::current_path();
    fs::current_path(scratch_);
  }

  void TearDown() override {
    // The application goes first, while the directory it ran in still exists. The process then
    // leaves the scratch directory before deleting it, since some platforms refuse to remove the
    // current directory.
    application_.reset();
    fs::current_path(previous_);
    fs::remove_all(scratch_);
  }

  void Start() {
    // Qt needs its application object before any widget, so this precedes creating the form. The
    // final wait matters because mouse events and grabs need a window that is really on screen.
    application_ = std::make_unique<RecordingApplication>(argc_, argv_);
    application_->CreateForm(frmVandrel);
    Window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  }

  // Usable only after Start, because it dereferences the global form.
  QWidget& Window() const { return forms::qt::QtApplication::WindowOf(*frmVandrel); }

  void MoveTo(QPoint at) { QTest::mouseMove(&Window(), at); }
  // Presses the portrait as an assistive tool does, through its press action.
  void Press(const TImage& image) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Window());
    const QString name = QString::fromStdString(std::string(image.AccessibleName()));
    for (int i = 0; i < window->childCount(); ++i) {
      QAccessibleInterface* child = window->child(i);
      if (child->text(QAccessible::Name) != name) continue;
      child->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      QCoreApplication::processEvents();
      return;
    }
    ADD_FAILURE() << "no accessible " << name.toStdString();
  }
  void Click(QPoint at) {
    MoveTo(at);
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, at);
  }
  static QPoint Middle(const TImage& image) {
    const forms::Rect& r = image.Bounds();
    return {r.left + r.width / 2, r.top + r.height / 2};
  }

  // The portrait shows the file's picture for that state.
  ::testing::AssertionResult Shows(Portrait portrait, PortraitState state) const {
    const char* file = FileOf(portrait, state);
    // The file is read afresh at each check, so the comparison is with what is on disk now. A
    // deleted file fails here, which is why the missing-picture tests ask whether the control is
    // empty instead.
    if (SamePixels(ImageOf(portrait).Picture(), KeyedArt(scratch_ / file))) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << RowOf(portrait).name << " does not show " << file;
  }

  static TImage& ImageOf(Portrait portrait) { return frmVandrel->*RowOf(portrait).image; }

  // The window as it stands in its backing store.
  QImage Grab() const {
    // Delivers pending paint events first; without this the grab could hold the picture from
    // before the last change.
    QCoreApplication::processEvents();
    return Window().screen()->grabWindow(Window().winId()).toImage();
  }

  // The labels come in race order, Malok, Peleng, Man, Feyan, Gaal, which is also the order of the
  // words in every expected list.
  std::vector<std::string> Labels() const {
    return {frmVandrel->lblMal.Caption(), frmVandrel->lblPel.Caption(),
            frmVandrel->lblMan.Caption(), frmVandrel->lblFey.Caption(),
            frmVandrel->lblGal.Caption()};
  }

  const std::vector<std::string>& Errors() const { return application_->errors; }

  fs::path scratch_;
  fs::path previous_;
  int argc_ = 1;
  // A writable array, because argv needs pointers to non-const char; the list built on it ends in
  // the customary null.
  char name_[8] = "vandrel";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<RecordingApplication> application_;
};

using enum Portrait;
constexpr PortraitState Normal = PortraitState::Normal;
constexpr PortraitState Hover = PortraitState::Hover;
constexpr PortraitState Selected = PortraitState::Selected;

TEST_F(MainWindowTest, OpensFixedAndCaptionedWithEveryPortraitCalmAndTheLabelsEmpty) {
  Start();
  EXPECT_EQ(Window().windowTitle(), "VANDREL");
  // Equal minimum and maximum sizes are what stop the window from being resized.
  EXPECT_EQ(Window().minimumSize(), QSize(534, 508));
  EXPECT_EQ(Window().maximumSize(), QSize(534, 508));
  EXPECT_FALSE(Window().windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(Window().windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(Window().focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(Errors().empty());
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(Shows(static_cast<Portrait>(k), Normal));
  EXPECT_FALSE(frmVandrel->img.Picture().Empty());
  EXPECT_EQ(Labels(), std::vector<std::string>(5));
}

TEST_F(MainWindowTest, ClickingTraderThenPelengShowsThePairAndItsAttitudes) {
  Start();
  // Here the profession is chosen before the race; the test of every pair goes the other way
  // round, so both orders are covered.
  Click(Middle(frmVandrel->imgTrader));
  Click(Middle(frmVandrel->imgPeleng));
  EXPECT_TRUE(Shows(Malok, Normal));
  EXPECT_TRUE(Shows(Peleng, Selected));
  EXPECT_TRUE(Shows(Man, Normal));
  EXPECT_TRUE(Shows(Feyan, Normal));
  EXPECT_TRUE(Shows(Gaal, Normal));
  EXPECT_TRUE(Shows(Trader, Selected));
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Отличное", "Отличное", "Нормальное", "Нормальное",
                                                "Хорошее"}));
  EXPECT_TRUE(Errors().empty());

  // What reached the screen is each portrait's art, drawn where it stands.
  const QImage screen = Grab();
  // Only the first element names std::pair; the others take their type from it.
  for (const auto& [portrait, state] : {std::pair{Malok, Normal},
                                        {Peleng, Selected},
                                        {Man, Normal},
                                        {Feyan, Normal},
                                        {Gaal, Normal},
                                        {Trader, Selected}}) {
    const KeyedArt art(FileOf(portrait, state));
    const forms::Rect& r = ImageOf(portrait).Bounds();
    const int x = r.width / 2;
    const int y = r.height / 2;
    // A see-through pixel is 0 in the art but shows the backdrop on screen, so the comparison
    // below makes sense only at an opaque point.
    ASSERT_NE(art.At(x, y), 0u) << "the middle of the art is opaque";
    EXPECT_EQ(screen.pixel(r.left + x, r.top + y), art.At(x, y)) << FileOf(portrait, state);
  }
}

// Each portrait in turn: the pointer comes onto it, moves on it, then clicks
// it. After every step all ten portraits show what the rules make of it.
TEST_F(MainWindowTest, EachPortraitLightsUpUnderThePointerAndStaysMarkedWhenClicked) {
  Start();
  // This is the test's own model of the window. Each step updates it by the rules, then expectAll
  // compares all ten portraits with it, so a change in the wrong group is caught too.
  std::array<PortraitState, 10> expected;
  expected.fill(Normal);
  std::array<int, 2> chosen = {-1, -1};  // by group: the chosen portrait, -1 for none
  const auto expectAll = [&](const char* step, const PortraitFiles& row) {
    for (std::size_t k = 0; k < Portraits.size(); ++k) {
      EXPECT_TRUE(Shows(static_cast<Portrait>(k), expected[k])) << "after " << step << row.name;
    }
  };
  for (int k = 0; k < 10; ++k) {
    const PortraitFiles& row = Portraits[static_cast<std::size_t>(k)];
    // Indices 0 to 4 fall in group 0 and 5 to 9 in group 1. For k = 7 the loops below cover 5 to 9
    // and leave the race group as it was.
    const int group = k / 5;
    const QPoint at = Middle(frmVandrel->*row.image);

    MoveTo(at);
    // Being chosen outranks being hovered. At k = 1, with Malok already clicked, Malok stays
    // Selected, Peleng becomes Hover and the other three are Normal.
    for (int j = group * 5; j < group * 5 + 5; ++j) {
      expected[static_cast<std::size_t>(j)] = j == chosen[group] ? Selected
                                              : j == k           ? Hover
                                                                 : Normal;
    }
    expectAll("moving onto ", row);

    Click(at);
    chosen[group] = k;
    // A new choice replaces the old one in its group: after the click at k = 1, Malok drops to
    // Normal and Peleng is Selected.
    for (int j = group * 5; j < group * 5 + 5; ++j) {
      expected[static_cast<std::size_t>(j)] = j == k ? Selected : Normal;
    }
    expectAll("clicking ", row);

    // One pixel further is a real move within the same portrait. The model is left unchanged,
    // because hovering must not turn a chosen portrait back to its hover picture.
    MoveTo(at + QPoint(1, 1));
    expectAll("moving on the chosen ", row);
  }
  EXPECT_TRUE(Errors().empty());
}

// Every race with every profession, the race chosen first and then each
// profession; the words come from the printed table, not the program's.
TEST_F(MainWindowTest, EveryPairFillsTheLabelsWithItsPrintedWords) {
  Start();
  for (int race = 1; race <= 5; ++race) {
    Click(Middle(frmVandrel->*Portraits[static_cast<std::size_t>(race - 1)].image));
    for (int profession = 1; profession <= 5; ++profession) {
      // Professions 1 to 5 sit in rows 5 to 9, after the races, hence 4 + profession; races 1 to 5
      // sit in rows 0 to 4.
      Click(Middle(frmVandrel->*Portraits[static_cast<std::size_t>(4 + profession)].image));
      const AttitudeWords words = printed_attitudes::Expected(race, profession);
      EXPECT_EQ(Labels(), std::vector<std::string>(words.begin(), words.end()))
          << "race " << race << ", profession " << profession;
    }
  }
}

// Feyan with Korsar, then with Pirate: lblMal's word changes from
// "Нормальное" to "Враждебное", which are as wide, so the label keeps its size.
TEST_F(MainWindowTest, ACaptionThatKeepsItsWidthIsRepaintedWithItsNewWord) {
  Start();
  Click(Middle(frmVandrel->imgFeyan));
  Click(Middle(frmVandrel->imgKorsar));
  ASSERT_EQ(frmVandrel->lblMal.Caption(), "Нормальное");
  const forms::Rect before = frmVandrel->lblMal.Bounds();
  const QImage withKorsar = Grab();

  Click(Middle(frmVandrel->imgPirate));
  ASSERT_EQ(frmVandrel->lblMal.Caption(), "Враждебное");
  ASSERT_EQ(frmVandrel->lblMal.Bounds(), before) << "the two words are as wide";
  // Grabbed before the forced repaint below. The other way round, the repaint would hide a stale
  // label and the test could not fail.
  const QImage shown = Grab();
  Window().repaint();
  const QImage repainted = Grab();

  const QRect label(before.left, before.top, before.width, before.height);
  // Shows that the comparison can tell the words apart; if both looked alike, the next check would
  // pass whatever was drawn.
  ASSERT_TRUE(withKorsar.copy(label) != repainted.copy(label)) << "the two words look different";
  EXPECT_TRUE(shown.copy(label) == repainted.copy(label)) << "the backing store holds the new word";
  EXPECT_TRUE(shown == repainted) << "and nothing else in it is stale";
}

TEST_F(MainWindowTest, WithoutPicturesOneMessageAtCreationAndOneAtEachHover) {
  fs::remove_all("graph");
  Start();
  // One message rather than ten: the first failed load ends the rest of creation.
  EXPECT_EQ(Errors(), std::vector<std::string>{NoSuchFile("graph/malok_1.bmp")});
  EXPECT_TRUE(frmVandrel->imgMalok.Picture().Empty());
  EXPECT_TRUE(frmVandrel->img.Picture().Empty());

  MoveTo(Middle(frmVandrel->imgGaal));
  // A second move inside the same portrait tries the load again, so the total is one message from
  // creation plus two from the moves.
  MoveTo(Middle(frmVandrel->imgGaal) + QPoint(1, 0));
  EXPECT_EQ(Errors().size(), 3u);
  EXPECT_EQ(Errors().back(), NoSuchFile("graph/gaal_2.bmp"));
}

TEST_F(MainWindowTest, AMissingPictureDropsTheRestOfTheEventButTheChoiceStands) {
  fs::remove("graph/peleng_1.bmp");
  Start();
  EXPECT_EQ(Errors(), std::vector<std::string>{NoSuchFile("graph/peleng_1.bmp")});
  EXPECT_TRUE(Shows(Malok, Normal));
  EXPECT_TRUE(frmVandrel->imgMan.Picture().Empty()) << "creation stopped at the failed load";

  // With a profession chosen first, picking Malok would normally complete a pair and fill the
  // labels, which gives meaning to the check that they are empty.
  Click(Middle(frmVandrel->imgWarrior));
  Click(Middle(frmVandrel->imgMalok));
  // The race is recorded although the same click then fails on Peleng's picture.
  EXPECT_EQ(SelRace, 1);
  EXPECT_TRUE(Shows(Malok, Selected));
  EXPECT_TRUE(frmVandrel->imgPeleng.Picture().Empty());
  EXPECT_TRUE(frmVandrel->imgMan.Picture().Empty()) << "loads after the failure are dropped";
  EXPECT_EQ(Labels(), std::vector<std::string>(5)) << "so are the labels";
  EXPECT_EQ(Errors().size(), 3u) << "once at creation, at the Malok hover, at the click";
}

TEST_F(MainWindowTest, AMissingHoverPictureMattersOnlyWhenThatPortraitIsHovered) {
  fs::remove("graph/gaal_2.bmp");
  Start();
  Click(Middle(frmVandrel->imgMalok));
  MoveTo(Middle(frmVandrel->imgPeleng));
  Click(Middle(frmVandrel->imgGaal));
  // The size is tested before front(), which must not be called on an empty list.
  EXPECT_TRUE(Errors().size() == 1 && Errors().front() == NoSuchFile("graph/gaal_2.bmp"))
      << "only the first move over Gaal, before it was chosen, needs the file";
  EXPECT_TRUE(Shows(Gaal, Selected));
}

TEST_F(MainWindowTest, AFileReplacedOnDiskShowsAtTheNextEvent) {
  Start();
  fs::copy_file("graph/gaal_3.bmp", "graph/gaal_1.bmp", fs::copy_options::overwrite_existing);
  MoveTo(Middle(frmVandrel->imgMalok));
  // Gaal was not the portrait touched: hovering Malok reloads the other races' pictures from disk
  // too, so Gaal's calm control now holds the art of gaal_3.bmp.
  EXPECT_TRUE(SamePixels(frmVandrel->imgGaal.Picture(), KeyedArt("graph/gaal_3.bmp")));
}

TEST_F(MainWindowTest, TheOverlapOfKorsarAndPirateBelongsToPirate) {
  Start();
  MoveTo({400, 356});
  EXPECT_TRUE(Shows(Pirate, Hover));
  EXPECT_TRUE(Shows(Korsar, Normal));
}

TEST_F(MainWindowTest, ATransparentCornerStillCountsAsThePortrait) {
  Start();
  const forms::Rect& r = frmVandrel->imgMalok.Bounds();
  ASSERT_EQ(frmVandrel->imgMalok.Picture().At(0, 0), 0u) << "the corner is see-through";
  // The top-left pixel belongs to the bounds, and hit testing goes by that rectangle, not by the
  // opaque part of the art.
  MoveTo({r.left, r.top});
  EXPECT_TRUE(Shows(Malok, Hover));
}

TEST_F(MainWindowTest, PressingOnAPortraitAndReleasingElsewhereChoosesNothing) {
  Start();
  const QPoint on = Middle(frmVandrel->imgFeyan);
  const QPoint off(280, 330);  // the calm middle of the background
  MoveTo(on);
  QTest::mousePress(&Window(), Qt::LeftButton, {}, on);
  MoveTo(off);
  QTest::mouseRelease(&Window(), Qt::LeftButton, {}, off);
  // Zero stands for no race chosen, since races count from 1.
  EXPECT_EQ(SelRace, 0);
  EXPECT_TRUE(Shows(Feyan, Hover)) << "the drag kept hovering the pressed portrait";
}

// What assistive tools are told of each portrait, restated by hand.
struct SpokenPortrait {
  Portrait portrait;
  const char* name;
  const char* group;
};
constexpr SpokenPortrait SpokenPortraits[] = {
    {Malok, "Малок", "раса"},
    {Peleng, "Пеленг", "раса"},
    {Man, "Человек", "раса"},
    {Feyan, "Фэянин", "раса"},
    {Gaal, "Гаалец", "раса"},
    {Warrior, "Воин", "профессия"},
    {Mercenary, "Наёмник", "профессия"},
    {Trader, "Торговец", "профессия"},
    {Korsar, "Корсар", "профессия"},
    {Pirate, "Пират", "профессия"},
};

TEST_F(MainWindowTest, AssistiveToolsSeeTheTenPortraitsByNameThenTheTenLabelsAndNothingElse) {
  Start();
  // Holds addresses, so the final comparison checks which controls are exposed as well as their
  // order. The loops add ten portraits, then ten labels, twenty in all.
  std::vector<const forms::TControl*> expected;
  for (const SpokenPortrait& spoken : SpokenPortraits) {
    const TImage& image = ImageOf(spoken.portrait);
    EXPECT_EQ(image.Role(), forms::AccessibleRole::Button) << spoken.name;
    EXPECT_EQ(image.AccessibleName(), spoken.name);
    EXPECT_EQ(image.AccessibleDescription(), spoken.group) << spoken.name;
    EXPECT_EQ(image.States(), (forms::AccessibleStates{.checkable = true})) << spoken.name;
    expected.push_back(&image);
  }
  const std::pair<const forms::TLabel*, const forms::TLabel*> rows[] = {
      {&frmVandrel->lblMalok, &frmVandrel->lblMal},
      {&frmVandrel->lblPeleng, &frmVandrel->lblPel},
      {&frmVandrel->lblChelovek, &frmVandrel->lblMan},
      {&frmVandrel->lblFeyan, &frmVandrel->lblFey},
      {&frmVandrel->lblGaal, &frmVandrel->lblGal},
  };
  for (const auto& [caption, value] : rows) {
    EXPECT_EQ(caption->Role(), forms::AccessibleRole::Label);
    // Links each attitude to its race's caption, so a screen reader can say whose attitude it is.
    EXPECT_EQ(value->LabelledBy(), caption) << caption->Caption();
    expected.push_back(caption);
    expected.push_back(value);
  }
  EXPECT_EQ(frmVandrel->AccessibleControls(), expected)
      << "races, professions, then each caption before its attitude; no "
         "decoration, logo or background";
}

TEST_F(MainWindowTest, PressesChooseAPairAndTheStatesFollowWhatEachPortraitShows) {
  Start();
  Press(frmVandrel->imgTrader);
  Press(frmVandrel->imgPeleng);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Отличное", "Отличное", "Нормальное", "Нормальное",
                                                "Хорошее"}));
  MoveTo(Middle(frmVandrel->imgGaal));
  for (int k = 0; k < 10; ++k) {
    const auto portrait = static_cast<Portrait>(k);
    const PortraitState shown = portrait == Peleng || portrait == Trader ? Selected
                                : portrait == Gaal                       ? Hover
                                                                         : Normal;
    EXPECT_TRUE(Shows(portrait, shown));
    EXPECT_EQ(ImageOf(portrait).States(),
              (forms::AccessibleStates{
                  .checkable = true, .checked = shown == Selected, .hot = shown == Hover}))
        << SpokenPortraits[k].name;
  }
}

TEST_F(MainWindowTest, APressNeedingAMissingPictureGivesTheErrorBoxAsAClickDoes) {
  fs::remove("graph/_korsar_3.bmp");
  Start();
  Press(frmVandrel->imgKorsar);
  EXPECT_EQ(Errors(), std::vector<std::string>{NoSuchFile("graph/_korsar_3.bmp")});
  EXPECT_EQ(SelProfession, 4);
  EXPECT_FALSE(frmVandrel->imgKorsar.States().checked) << "it still shows its calm picture";
}

}  // namespace
