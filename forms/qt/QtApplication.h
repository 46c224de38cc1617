// The application object on Qt Widgets: a QApplication, one QtFormWindow per
// form, and QMessageBox as the default error box.
#pragma once

#include <QApplication>
#include <QWidget>
#include <memory>

#include "forms/Application.h"

namespace forms::qt {

class QtApplication : public TApplication {
 public:
  // argc and argv stay Qt's: it takes its own options from them.
  QtApplication(int& argc, char** argv);
  ~QtApplication() override;

  // The toolkit window that shows `form`.
  static QWidget& WindowOf(const TForm& form);

 protected:
  std::unique_ptr<TFormHost> MakeHost(TForm& form) override;
  int RunLoop(TForm& mainForm) override;
  void ShowErrorBox(const std::string& title, const std::string& message) override;

 private:
  QApplication qt_;
};

}  // namespace forms::qt
