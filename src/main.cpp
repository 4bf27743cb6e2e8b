#include "link/texttable.h"
#include "shell/mainform.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(orvo::text::ApplicationTitle);
  // Ties the window to its menu entry and icon once installed.
  app.setDesktopFileName(QStringLiteral("orvo"));
  app.setWindowIcon(QIcon::fromTheme(QStringLiteral("orvo")));
  // The windows carry their own fonts, so the program lays out exactly as the
  // window tests do.

  orvo::TMainForm form;
  form.show();
  return app.exec();
}
