#include "link/texttable.h"
#include "shell/mainform.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(orvo::text::ApplicationTitle);
  QFont base(QStringLiteral("Arial"));
  base.setPointSize(8);
  app.setFont(base);

  orvo::TMainForm form;
  form.show();
  return app.exec();
}
