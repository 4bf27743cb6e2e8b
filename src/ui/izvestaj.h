#pragma once
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QPrintPreviewDialog;

namespace orvo {

class ArticleTable;
class FileChooser;
class Messenger;

// One record of the article list, each field cut to its length.
struct ReportRow {
  QString sifra;   // 4
  QString naziv;   // 36
  QString barkod;  // 14
  QString cena;    // 9
  QString stopa;   // 1
};

// Rows 1 to 3000 whose name is not the empty text, in table order.
QVector<ReportRow> reportRows(const ArticleTable& table);

// Pages of the list on US Letter with 10 mm margins: the title band on the
// first page, the column header and the page footer on every page, detail
// rows of 4.2 mm between them. An empty list still gives one page.
int reportRecordsOnPage(int page);  // page from 0
int reportPageCount(int records);

// Paints one page; the painter's origin is the top-left corner inside the
// margins and pxPerMm the device's pixels per millimetre.
void paintReportPage(QPainter& p, const QVector<ReportRow>& rows, int page, double pxPerMm);
// Paints every page on a printer (preview, paper or PDF).
void renderReport(QPrinter& printer, const QVector<ReportRow>& rows);

// The article list report window: holds the list's data and shows it in
// a print preview. It is never shown itself.
class TizvestajForm : public QWidget {
  Q_OBJECT
 public:
  explicit TizvestajForm(QWidget* parent = nullptr);
  ~TizvestajForm() override;

  void setRows(QVector<ReportRow> rows) { rows_ = std::move(rows); }
  const QVector<ReportRow>& rows() const { return rows_; }

  // Letter portrait, 10 mm margins.
  static void setUpPrinter(QPrinter& printer);
  // Writes the list as a PDF file. Empty text on success, else the reason.
  QString exportPdf(const QString& path) const;

  // Shows the list in a modal print preview titled "Artikli", with an
  // action that saves a PDF copy through the chooser.
  void preview(QWidget* parent, FileChooser& files, Messenger& messenger);
  // How the preview is shown; by default it is executed modally. Tests
  // look at the dialog instead of blocking on it.
  void setPreviewShower(std::function<void(QPrintPreviewDialog&)> shower) { shower_ = std::move(shower); }

 private:
  QVector<ReportRow> rows_;
  std::function<void(QPrintPreviewDialog&)> shower_;
};

}  // namespace orvo
