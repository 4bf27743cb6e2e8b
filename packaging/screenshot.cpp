// Renders the main window as it stands after start-up into a PNG, for the
// software centre's screenshot. Run offscreen: orvo_screenshot_tool OUT.png
#include "ui/mainform.h"

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  // What a technician in Serbia sees: decimal comma.
  QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia));
  orvo::TMainForm form;
  form.show();
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  const QImage shot = form.grab().toImage();
  if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
