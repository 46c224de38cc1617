// The Qt front end's default error handler, for real: a modal error box on
// Qt's offscreen platform, read and closed from a timer while it waits.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <optional>
#include <stdexcept>

#include "ShownMessageBox.h"
#include "forms/qt/QtApplication.h"

namespace {

// Qt holds on to argc and argv for as long as its application lives.
int keptArgc = 0;
char** keptArgv = nullptr;

struct SeenBox {
  bool modal;
  Qt::WindowModality modality;
  QMessageBox::Icon icon;
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
};

TEST(ErrorBox, ShowsTheFailureModallyUnderTheApplicationsTitle) {
  forms::qt::QtApplication application(keptArgc, keptArgv);
  std::optional<SeenBox> seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QMessageBox* box = ShownMessageBox();
    if (box == nullptr) return;
    poll.stop();
    seen = SeenBox{box->isModal(),     box->windowModality(), box->icon(),
                   box->windowTitle(), box->text(),           box->standardButtons()};
    box->button(QMessageBox::Ok)->click();
  });
  poll.start(10);

  application.HandleException(
      std::runtime_error("Cannot open file \"x\". No such file or directory"));

  ASSERT_TRUE(seen.has_value()) << "no error box was shown";
  EXPECT_TRUE(seen->modal);
  EXPECT_EQ(seen->modality, Qt::ApplicationModal);
  EXPECT_EQ(seen->icon, QMessageBox::Critical);
  EXPECT_EQ(seen->title, "forms_qt_tests");  // this executable's name
  EXPECT_EQ(seen->text, "Cannot open file \"x\". No such file or directory.");
  EXPECT_EQ(seen->buttons, QMessageBox::Ok);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  keptArgc = argc;
  keptArgv = argv;
  return RUN_ALL_TESTS();
}
