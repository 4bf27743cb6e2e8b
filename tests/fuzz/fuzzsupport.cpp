/*
 * Sets up Qt once through a static initialiser; later calls do nothing.
 */
#include "fuzzsupport.h"

#include <QApplication>

namespace orvo::fuzz {

void ensureApplication() {
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, since QApplication keeps using argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "orvo-fuzz";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
}

}  // namespace orvo::fuzz
