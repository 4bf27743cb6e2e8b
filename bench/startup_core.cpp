// The floor of a command-line program's start: a QCoreApplication that is
// made and ends at once.
#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return 0;
}
