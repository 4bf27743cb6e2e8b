#include "ui/filechooser.h"

#include "link/texttable.h"

#include <QFileDialog>

namespace orvo {

namespace {
constexpr Text kArticleFileType = ORVO_TEXT("caption", "Articles File (*.CSV)");
}  // namespace

// The save dialog asks before an existing file is replaced: a slip of the
// mouse should not cost a technician an article list.
QString DialogFileChooser::saveFileName(const QString& proposed) {
  QString filter = kArticleFileType;
  return QFileDialog::getSaveFileName(parent_, QString(), proposed, filter, &filter);
}

QString DialogFileChooser::openFileName(const QString& proposed) {
  return QFileDialog::getOpenFileName(parent_, QString(), proposed);
}

QString DialogFileChooser::pdfFileName(const QString& proposed) {
  QString filter = QStringLiteral("PDF (*.pdf)");
  return QFileDialog::getSaveFileName(parent_, QString(), proposed, filter, &filter);
}

QString DialogFileChooser::profileFileName(const QString& proposed, bool forSaving) {
  QString filter = text::profile::FileType;
  return forSaving ? QFileDialog::getSaveFileName(parent_, QString(), proposed, filter, &filter)
                   : QFileDialog::getOpenFileName(parent_, QString(), proposed, filter, &filter);
}

}  // namespace orvo
