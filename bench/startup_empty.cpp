// The reference for the start-up benchmark: an empty window of the main
// window's size, started as the tool is (QApplication, show, exec).

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Orvo"));
  window.setFixedSize(801, 534);
  window.show();
  return app.exec();
}
