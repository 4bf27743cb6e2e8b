// A second reference for the start-up benchmark: the empty window of the
// main window's size with the least of its look, one caption, one group box
// and one button in the window's font (Arial 8 point). What it costs over the
// empty window is what any window of that look pays once before its first
// paint: reading the font configuration, the first fonts, the style's frame.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Orvo"));
  QFont base(QStringLiteral("Arial"));
  base.setPointSize(8);
  window.setFont(base);
  window.setFixedSize(801, 534);
  auto* caption = new QLabel(QStringLiteral("Сервисни програм"), &window);
  caption->setGeometry(6, 3, 550, 18);
  auto* group = new QGroupBox(QStringLiteral("Артикли"), &window);
  group->setGeometry(269, 147, 524, 313);
  auto* button = new QPushButton(QStringLiteral("Излаз"), &window);
  button->setGeometry(695, 0, 106, 145);
  window.show();
  return app.exec();
}
