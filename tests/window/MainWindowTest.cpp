// The real main window on Qt's offscreen platform, in a scratch working
// directory holding a copy of the program's pictures, driven by Qt mouse events.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "forms/Platform.h"
#include "forms/qt/QtApplication.h"
#include "window/PictureFiles.h"
#include "window/Unit1.h"

namespace {

namespace fs = std::filesystem;
using forms::TImage;

// Records error boxes instead of showing them.
class RecordingApplication final : public forms::qt::QtApplication {
 public:
  RecordingApplication(int& argc, char** argv) : QtApplication(argc, argv) {}
  std::vector<std::string> errors;

 protected:
  void ShowErrorBox(const std::string&, const std::string& message) override {
    errors.push_back(message);
  }
};

forms::TPicture KeyedPictureOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  forms::TPicture picture = forms::DecodeBitmap(bytes);
  picture.MakeTransparent();
  return picture;
}

bool SamePixels(const forms::TPicture& a, const forms::TPicture& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin());
}

std::string NoSuchFile(const std::string& relative) {
  return "Cannot open file \"" + (fs::current_path() / relative).string() +
         "\". No such file or directory.";
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ =
        fs::temp_directory_path() /
        ("vandrel-window-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
    fs::copy(fs::path(VANDREL_SOURCE_DIR) / "graph", scratch_ / "graph");
    previous_ = fs::current_path();
    fs::current_path(scratch_);
  }

  void TearDown() override {
    application_.reset();
    fs::current_path(previous_);
    fs::remove_all(scratch_);
  }

  void Start() {
    application_ = std::make_unique<RecordingApplication>(argc_, argv_);
    application_->CreateForm(frmVandrel);
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  }

  QWidget& window() const { return forms::qt::QtApplication::WindowOf(*frmVandrel); }

  void MoveTo(QPoint at) { QTest::mouseMove(&window(), at); }
  void Click(QPoint at) {
    MoveTo(at);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, at);
  }
  static QPoint Middle(const TImage& image) {
    const forms::Rect& r = image.Bounds();
    return {r.left + r.width / 2, r.top + r.height / 2};
  }

  // The portrait shows the file's picture for that state.
  ::testing::AssertionResult Shows(Portrait portrait, PortraitState state) const {
    const TImage& image = ImageOf(portrait);
    const std::string file = PortraitFile(portrait, state);
    if (SamePixels(image.Picture(), KeyedPictureOf(scratch_ / file))) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "does not show " << file;
  }

  static TImage& ImageOf(Portrait portrait) {
    TImage* images[] = {&frmVandrel->imgMalok,     &frmVandrel->imgPeleng, &frmVandrel->imgMan,
                        &frmVandrel->imgFeyan,     &frmVandrel->imgGaal,   &frmVandrel->imgWarrior,
                        &frmVandrel->imgMercenary, &frmVandrel->imgTrader, &frmVandrel->imgKorsar,
                        &frmVandrel->imgPirate};
    return *images[static_cast<int>(portrait)];
  }

  std::vector<std::string> Labels() const {
    return {frmVandrel->lblMal.Caption(), frmVandrel->lblPel.Caption(),
            frmVandrel->lblMan.Caption(), frmVandrel->lblFey.Caption(),
            frmVandrel->lblGal.Caption()};
  }

  const std::vector<std::string>& errors() const { return application_->errors; }

  fs::path scratch_;
  fs::path previous_;
  int argc_ = 1;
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
  EXPECT_EQ(window().windowTitle(), "VANDREL");
  EXPECT_EQ(window().minimumSize(), QSize(534, 508));
  EXPECT_EQ(window().maximumSize(), QSize(534, 508));
  EXPECT_FALSE(window().windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window().windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(window().focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(errors().empty());
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(Shows(static_cast<Portrait>(k), Normal));
  EXPECT_FALSE(frmVandrel->img.Picture().Empty());
  EXPECT_EQ(Labels(), std::vector<std::string>(5));
}

TEST_F(MainWindowTest, ClickingTraderThenPelengShowsThePairAndItsAttitudes) {
  Start();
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
  EXPECT_TRUE(errors().empty());

  // What reached the screen is each portrait's art, drawn where it stands.
  QCoreApplication::processEvents();
  const QImage screen = window().screen()->grabWindow(window().winId()).toImage();
  for (const auto& [portrait, state] : {std::pair{Malok, Normal},
                                        {Peleng, Selected},
                                        {Man, Normal},
                                        {Feyan, Normal},
                                        {Gaal, Normal},
                                        {Trader, Selected}}) {
    const forms::TPicture art = KeyedPictureOf(PortraitFile(portrait, state));
    const forms::Rect& r = ImageOf(portrait).Bounds();
    const int x = r.width / 2;
    const int y = r.height / 2;
    ASSERT_NE(art.At(x, y), 0u) << "the middle of the art is opaque";
    EXPECT_EQ(screen.pixel(r.left + x, r.top + y), art.At(x, y)) << PortraitFile(portrait, state);
  }
}

TEST_F(MainWindowTest, WithoutPicturesOneMessageAtCreationAndOneAtEachHover) {
  fs::remove_all("graph");
  Start();
  EXPECT_EQ(errors(), std::vector<std::string>{NoSuchFile("graph/malok_1.bmp")});
  EXPECT_TRUE(frmVandrel->imgMalok.Picture().Empty());
  EXPECT_TRUE(frmVandrel->img.Picture().Empty());

  MoveTo(Middle(frmVandrel->imgGaal));
  MoveTo(Middle(frmVandrel->imgGaal) + QPoint(1, 0));
  EXPECT_EQ(errors().size(), 3u);
  EXPECT_EQ(errors().back(), NoSuchFile("graph/gaal_2.bmp"));
}

TEST_F(MainWindowTest, AMissingPictureDropsTheRestOfTheEventButTheChoiceStands) {
  fs::remove("graph/peleng_1.bmp");
  Start();
  EXPECT_EQ(errors(), std::vector<std::string>{NoSuchFile("graph/peleng_1.bmp")});
  EXPECT_TRUE(Shows(Malok, Normal));
  EXPECT_TRUE(frmVandrel->imgMan.Picture().Empty()) << "creation stopped at the failed load";

  Click(Middle(frmVandrel->imgWarrior));
  Click(Middle(frmVandrel->imgMalok));
  EXPECT_EQ(SelRace, 1);
  EXPECT_TRUE(Shows(Malok, Selected));
  EXPECT_TRUE(frmVandrel->imgPeleng.Picture().Empty());
  EXPECT_TRUE(frmVandrel->imgMan.Picture().Empty()) << "loads after the failure are dropped";
  EXPECT_EQ(Labels(), std::vector<std::string>(5)) << "so are the labels";
  EXPECT_EQ(errors().size(), 3u) << "once at creation, at the Malok hover, at the click";
}

TEST_F(MainWindowTest, AMissingHoverPictureMattersOnlyWhenThatPortraitIsHovered) {
  fs::remove("graph/gaal_2.bmp");
  Start();
  Click(Middle(frmVandrel->imgMalok));
  MoveTo(Middle(frmVandrel->imgPeleng));
  Click(Middle(frmVandrel->imgGaal));
  EXPECT_TRUE(errors().size() == 1 && errors().front() == NoSuchFile("graph/gaal_2.bmp"))
      << "only the first move over Gaal, before it was chosen, needs the file";
  EXPECT_TRUE(Shows(Gaal, Selected));
}

TEST_F(MainWindowTest, AFileReplacedOnDiskShowsAtTheNextEvent) {
  Start();
  fs::copy_file("graph/gaal_3.bmp", "graph/gaal_1.bmp", fs::copy_options::overwrite_existing);
  MoveTo(Middle(frmVandrel->imgMalok));
  EXPECT_TRUE(SamePixels(frmVandrel->imgGaal.Picture(), KeyedPictureOf("graph/gaal_3.bmp")));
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
  MoveTo({r.left, r.top});
  EXPECT_TRUE(Shows(Malok, Hover));
}

TEST_F(MainWindowTest, PressingOnAPortraitAndReleasingElsewhereChoosesNothing) {
  Start();
  const QPoint on = Middle(frmVandrel->imgFeyan);
  const QPoint off(280, 330);  // the calm middle of the background
  MoveTo(on);
  QTest::mousePress(&window(), Qt::LeftButton, {}, on);
  MoveTo(off);
  QTest::mouseRelease(&window(), Qt::LeftButton, {}, off);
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

TEST_F(MainWindowTest, AssistiveToolsSeeTheTenPortraitsByNameAndTheTenLabelsAndNothingElse) {
  Start();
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
    EXPECT_EQ(value->LabelledBy(), caption) << caption->Caption();
    expected.push_back(caption);
    expected.push_back(value);
  }
  std::vector<const forms::TControl*> shown = frmVandrel->AccessibleControls();
  std::sort(shown.begin(), shown.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(shown, expected) << "no decoration, logo or background";
}

TEST_F(MainWindowTest, PressesChooseAPairAndTheStatesFollowWhatEachPortraitShows) {
  Start();
  frmVandrel->Press(frmVandrel->imgTrader);
  frmVandrel->Press(frmVandrel->imgPeleng);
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
  frmVandrel->Press(frmVandrel->imgKorsar);
  EXPECT_EQ(errors(), std::vector<std::string>{NoSuchFile("graph/_korsar_3.bmp")});
  EXPECT_EQ(SelProfession, 4);
  EXPECT_FALSE(frmVandrel->imgKorsar.States().checked) << "it still shows its calm picture";
}

}  // namespace
