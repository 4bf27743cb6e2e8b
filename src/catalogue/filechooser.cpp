/*
 * Asks for file paths through Qt's modal dialogs over parent_; a cancelled dialog returns an empty
 * string.
 */
#include "catalogue/filechooser.h"

#include <QFileDialog>

namespace orvo {

QString DialogFileChooser::saveFileName(const QString& proposed) {
  QString filter = QStringLiteral("Articles File (*.CSV)");
  // Passing filter again as the selected one preselects it; what Qt writes back is dropped.
  return QFileDialog::getSaveFileName(parent_, QString(), proposed, filter, &filter);
}

QString DialogFileChooser::openFileName(const QString& proposed) {
  return QFileDialog::getOpenFileName(parent_, QString(), proposed);
}

QString DialogFileChooser::pdfFileName(const QString& proposed) {
  QString filter = QStringLiteral("PDF (*.pdf)");
  return QFileDialog::getSaveFileName(parent_, QString(), proposed, filter, &filter);
}

}  // namespace orvo
