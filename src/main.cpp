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
  QFont base(QStringLiteral("Arial"));
  base.setPointSize(8);
  app.setFont(base);

  orvo::TMainForm form;
  form.show();
  return app.exec();
}
