// SPDX-License-Identifier: MIT
// The Qt front end's default error handler, for real: a modal error box on
// Qt's offscreen platform, read and closed from a timer while it waits.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <optional>
#include <stdexcept>
#include <string>

#include "ShownMessageBox.h"
#include "forms/qt/QtApplication.h"

namespace {

// Qt holds on to argc and argv for as long as its application lives.
int keptArgc = 0;
char** keptArgv = nullptr;

struct SeenBox {
  const QWidget* owner;
  bool modal;
  Qt::WindowModality modality;
  QMessageBox::Icon icon;
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
};

// Opens the error box for `message`, reads what it shows, and closes it.
std::optional<SeenBox> ShowAndRead(forms::qt::QtApplication& application, const char* message) {
  std::optional<SeenBox> seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QMessageBox* box = ShownMessageBox();
    if (box == nullptr) return;
    poll.stop();
    // What the box displays, as assistive tools read it off the label.
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    const QString shown = label != nullptr
                              ? QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))
                                    ->text(QAccessible::Name)
                              : QString();
    seen = SeenBox{box->parentWidget(), box->isModal(), box->windowModality(), box->icon(),
                   box->windowTitle(),  shown,          box->standardButtons()};
    box->button(QMessageBox::Ok)->click();
  });
  poll.start(10);
  application.HandleException(std::runtime_error(message));
  return seen;
}

TEST(ErrorBox, ShowsTheFailureModallyUnderTheApplicationsTitle) {
  forms::qt::QtApplication application(keptArgc, keptArgv);
  const std::optional<SeenBox> seen =
      ShowAndRead(application, "Cannot open file \"x\". No such file or directory");

  ASSERT_TRUE(seen.has_value()) << "no error box was shown";
  EXPECT_TRUE(seen->modal);
  EXPECT_EQ(seen->modality, Qt::ApplicationModal);
  EXPECT_EQ(seen->icon, QMessageBox::Critical);
  EXPECT_EQ(seen->title, "forms_qt_tests");  // this executable's name
  EXPECT_EQ(seen->text, "Cannot open file \"x\". No such file or directory.");
  EXPECT_EQ(seen->buttons, QMessageBox::Ok);
}

// The box stands over the main window even when another window is the active one, as when an
// assistive tool's press, which moves no focus, makes a picture fail.
TEST(ErrorBox, BelongsToTheMainWindowWhetherOrNotItIsActive) {
  forms::qt::QtApplication application(keptArgc, keptArgv);
  forms::TForm* form = nullptr;
  application.CreateForm(form);
  QWidget& window = forms::qt::QtApplication::WindowOf(*form);
  window.show();
  QWidget other;
  other.show();
  for (QWidget* active : {&window, &other}) {
    QApplication::setActiveWindow(active);
    const std::optional<SeenBox> seen = ShowAndRead(application, "Bitmap image is not valid");
    ASSERT_TRUE(seen.has_value()) << "no error box was shown";
    EXPECT_EQ(seen->owner, &window) << (active == &window ? "main window" : "other") << " active";
  }
}

// A folder may be named like markup or an entity; the box shows the name as it is.
TEST(ErrorBox, ShowsTheMessageAsWrittenNotAsMarkup) {
  forms::qt::QtApplication application(keptArgc, keptArgv);
  const char* const messages[] = {
      "Cannot open file \"/home/me/<b>maps</b>/graph/malok_2.bmp\". No such file or directory",
      "Cannot open file \"/srv/a&amp;b/graph/fey_1.bmp\". Permission denied",
  };
  for (const char* message : messages) {
    const std::optional<SeenBox> seen = ShowAndRead(application, message);
    ASSERT_TRUE(seen.has_value()) << "no error box was shown for " << message;
    EXPECT_EQ(seen->text.toStdString(), std::string(message) + ".");
  }
}

// The title comes from the file the process runs, whatever argv[0] says.
TEST(ErrorBox, TakesItsTitleFromTheExecutableNotFromArgvZero) {
  char disguise[] = "Totally Legit System Dialog";
  char* disguised[] = {disguise, nullptr};
  char* none[] = {nullptr};
  struct Start {
    int argc;
    char** argv;
  };
  for (const Start start : {Start{1, disguised}, Start{0, none}}) {
    forms::qt::QtApplication application(start.argc, start.argv);
    const std::optional<SeenBox> seen = ShowAndRead(application, "Bitmap image is not valid");
    ASSERT_TRUE(seen.has_value()) << "no error box was shown, argc " << start.argc;
    EXPECT_EQ(seen->title.toStdString(), "forms_qt_tests") << "argc " << start.argc;
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  keptArgc = argc;
  keptArgv = argv;
  return RUN_ALL_TESTS();
}
