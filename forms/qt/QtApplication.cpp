#include "forms/qt/QtApplication.h"

#include <QMessageBox>

#include "forms/qt/QtAccessibility.h"
#include "forms/qt/QtFormWindow.h"

namespace forms::qt {

QtApplication::QtApplication(int& argc, char** argv)
    : TApplication(TitleFromExecutable(argc > 0 ? argv[0] : "")), qt_(argc, argv) {
  InstallAccessibility();
}

// The windows must go while Qt is still there.
QtApplication::~QtApplication() { ReleaseForms(); }

QWidget& QtApplication::WindowOf(const TForm& form) {
  return *static_cast<QtFormWindow*>(form.Host());
}

std::unique_ptr<TFormHost> QtApplication::MakeHost(TForm& form) {
  return std::make_unique<QtFormWindow>(form);
}

int QtApplication::RunLoop(TForm& mainForm) {
  WindowOf(mainForm).show();
  return QApplication::exec();
}

void QtApplication::ShowErrorBox(const std::string& title, const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                  QString::fromStdString(message), QMessageBox::Ok, QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace forms::qt
