#include "link/texttable.h"
#include "shell/mainform.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(orvo::text::ApplicationTitle);
  // The windows carry their own fonts, so the program lays out exactly as the
  // window tests do.

  orvo::TMainForm form;
  form.show();
  return app.exec();
}
