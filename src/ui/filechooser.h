#pragma once
#include <QString>

class QWidget;

namespace orvo {

// Where the user picks files. An empty result means the dialog was cancelled.
// Tests answer with prepared paths instead of showing dialogs.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // Save dialog with the single type "Articles File (*.CSV)".
  virtual QString saveFileName(const QString& proposed) = 0;
  // Open dialog without a type list.
  virtual QString openFileName(const QString& proposed) = 0;
  // Save dialog for a PDF copy of the article list.
  virtual QString pdfFileName(const QString& proposed) = 0;
  // Save or open dialog for a register profile, type "*.json".
  virtual QString profileFileName(const QString& proposed, bool forSaving) = 0;
};

// The platform's file dialogs.
class DialogFileChooser : public FileChooser {
 public:
  explicit DialogFileChooser(QWidget* parent = nullptr) : parent_(parent) {}
  QString saveFileName(const QString& proposed) override;
  QString openFileName(const QString& proposed) override;
  QString pdfFileName(const QString& proposed) override;
  QString profileFileName(const QString& proposed, bool forSaving) override;

 private:
  QWidget* parent_;
};

}  // namespace orvo
