#include <gtest/gtest.h>
#include <QApplication>

// Every test binary gets one QApplication, so widgets, timers and the
// event loop are available to any test.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
