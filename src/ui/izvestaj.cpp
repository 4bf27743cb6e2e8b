/*
 * Turns the article table into a paged, printable list. The table's rows are first copied into
 * shortened records, which the form keeps; the preview and the PDF export both hand them to
 * renderReport, which counts the pages and has paintReportPage draw each one. Counting and
 * painting share the band heights, so a changed height moves page breaks and drawing together. The
 * printer must be set up before rendering, because the drawing assumes an origin inside the
 * margins.
 */
#include "ui/izvestaj.h"

#include "catalogue/articletable.h"
#include "ui/filechooser.h"
#include "link/messenger.h"
#include "link/texttable.h"

#include <QAction>
#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace orvo {

QVector<ReportRow> reportRows(const ArticleTable& table) {
  QVector<ReportRow> out;
  for (int r = 1; r <= kArticleCount; ++r) {
    const QString name = table.cell(ColName, r);
    // Skipped rows leave no gap: if only rows 1 and 5 have names, they become records 0 and 1.
    if (name.isEmpty()) continue;
    out.append({table.cell(ColNumber, r).left(4), name.left(36), table.cell(ColBarcode, r).left(14),
                table.cell(ColPrice, r).left(9), table.cell(ColTax, r).left(1)});
  }
  return out;
}

namespace {

// Band heights in tenths of a millimetre, so that pages split exactly.
constexpr int kBody = 2594;  // 279.4 mm less two 10 mm margins
constexpr int kTitle = 93;
constexpr int kHeader = 85;
constexpr int kDetail = 42;
constexpr int kFooter = 106;

const QString kFont = QStringLiteral("Arial");

// The column headings of the list, and the title of the form that holds it.
constexpr Text kCode = ORVO_TEXT("caption", "Sifra");
constexpr Text kName = ORVO_TEXT("caption", "Naziv");
constexpr Text kBarcode = ORVO_TEXT("caption", "Barkod");
constexpr Text kPrice = ORVO_TEXT("caption", "Cena");
constexpr Text kRate = ORVO_TEXT("caption", "Stopa");
constexpr Text kFormTitle = ORVO_TEXT("caption", "Izvestaj Artikli");

}  // namespace

int reportRecordsOnPage(int page) {
  // The first page holds (2594 - 106 - 85 - 93) / 42 = 55 rows with nothing left over, a quotient
  // that fractional millimetres could round down to 54. Later pages hold 2403 / 42 = 57, the part
  // row dropped.
  return (kBody - kFooter - kHeader - (page == 0 ? kTitle : 0)) / kDetail;
}

int reportPageCount(int records) {
  int pages = 1;
  // With 113 records, 58 are left after the first page and 1 after the second, so the count is 3;
  // 112 records fit on 2.
  for (int left = records - reportRecordsOnPage(0); left > 0; left -= reportRecordsOnPage(pages)) ++pages;
  return pages;
}

void paintReportPage(QPainter& p, const QVector<ReportRow>& rows, int page, double pxPerMm) {
  auto mm = [pxPerMm](double v) { return v * pxPerMm; };
  auto text = [&](double left, double top, double width, double height, int flags, const QString& s) {
    p.drawText(QRectF(mm(left), mm(top), mm(width), mm(height)), flags | Qt::TextSingleLine, s);
  };
  p.setPen(Qt::black);

  double y = 0;
  if (page == 0) {
    p.setFont(QFont(kFont, 18, QFont::Bold));
    text(86.8, y, 100, kTitle / 10.0, Qt::AlignLeft | Qt::AlignTop, text::caption::Report);
    y += kTitle / 10.0;
  }

  p.setFont(QFont(kFont, 10, QFont::Bold));
  // The 1.1 mm gap above the headings comes out of the band's own height, so the detail rows still
  // start 8.5 mm below its top.
  const double hy = y + 1.1;
  const double hh = kHeader / 10.0 - 1.1;
  text(2.1, hy, 40, hh, Qt::AlignLeft | Qt::AlignTop, kCode);
  text(50.8, hy, 40, hh, Qt::AlignLeft | Qt::AlignTop, kName);
  text(116.4, hy, 25, hh, Qt::AlignLeft | Qt::AlignTop, kBarcode);
  text(146.1, hy, 10, hh, Qt::AlignLeft | Qt::AlignTop, kPrice);
  text(157.7, hy, 15, hh, Qt::AlignLeft | Qt::AlignTop, kRate);
  y += kHeader / 10.0;

  int first = 0;
  // Page 2, the third, starts at record 55 + 57 = 112.
  for (int i = 0; i < page; ++i) first += reportRecordsOnPage(i);
  // The clamp ends a part-filled last page; for an empty list first equals last and only title and
  // headings are drawn.
  const int last = std::min<int>(rows.size(), first + reportRecordsOnPage(page));
  p.setFont(QFont(kFont, 10));
  const double dh = kDetail / 10.0;
  for (int i = first; i < last; ++i, y += dh) {
    const ReportRow& r = rows[i];
    const int right = Qt::AlignRight | Qt::AlignTop;
    text(0, y, 13.0, dh, right, r.sifra);
    text(19.1, y, 112.1, dh, Qt::AlignLeft | Qt::AlignTop, r.naziv);
    text(91.2, y, 40, dh, right, r.barkod);
    text(134.8, y, 20, dh, right, r.cena);
    text(157.3, y, 10, dh, Qt::AlignHCenter | Qt::AlignTop, r.stopa);
  }
  // The page footer band (10.6 mm at the bottom) is empty.
}

void renderReport(QPrinter& printer, const QVector<ReportRow>& rows) {
  QPainter p(&printer);
  if (!p.isActive()) return;
  // At 1200 dpi this is about 47.2 pixels, so a 4.2 mm row takes about 198.
  const double pxPerMm = printer.resolution() / 25.4;
  const int pages = reportPageCount(rows.size());
  for (int page = 0; page < pages; ++page) {
    // Starting the painter already began the first page; a new page here would leave a blank one
    // in front.
    if (page > 0) printer.newPage();
    paintReportPage(p, rows, page, pxPerMm);
  }
}

TizvestajForm::TizvestajForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("izvestajForm"));
  setWindowTitle(kFormTitle);
  shower_ = [](QPrintPreviewDialog& d) { d.exec(); };
}

TizvestajForm::~TizvestajForm() = default;

void TizvestajForm::setUpPrinter(QPrinter& printer) {
  // Puts the painter's origin at the margin corner, where paintReportPage measures from.
  printer.setFullPage(false);
  // kBody is worked out from this paper height and these margins, so they change together.
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  printer.setDocName(text::caption::Report);
}

QString TizvestajForm::exportPdf(const QString& path) const {
  // Checked first: QPrinter gives no reason when it cannot write its file.
  QFile probe(path);
  // Asked before the open, which creates a missing file.
  const bool existed = probe.exists();
  // Append keeps an existing file's contents while its writability is tried.
  if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) return probe.errorString();
  probe.close();
  if (!existed) probe.remove();

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  setUpPrinter(printer);
  renderReport(printer, rows_);
  return {};
}

void TizvestajForm::preview(QWidget* parent, FileChooser& files, Messenger& messenger) {
  QPrinter printer(QPrinter::HighResolution);
  setUpPrinter(printer);
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(text::caption::Report);
  connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
          [this](QPrinter* target) { renderReport(*target, rows_); });
  if (auto* bar = dialog.findChild<QToolBar*>()) {
    QAction* pdf = bar->addAction(QStringLiteral("PDF"));
    pdf->setObjectName(QStringLiteral("actExportPdf"));
    pdf->setToolTip(QStringLiteral("PDF"));
    connect(pdf, &QAction::triggered, &dialog, [this, &files, &messenger] {
      // File names are not translated: the name proposed is the same in
      // every language, as the article and profile files' are.
      const QString name = QString::fromUtf8(text::caption::Report.source()) + QStringLiteral(".pdf");
      const QString path = files.pdfFileName(name);
      if (path.isEmpty()) return;
      // The export sets up its own printer, so page settings changed in the preview do not reach
      // the PDF.
      const QString error = exportPdf(path);
      if (!error.isEmpty()) messenger.show(text::TitleError, error);
    });
  }
  // Printer and dialog are locals, so the shower must be done with the dialog when it returns.
  shower_(dialog);
}

}  // namespace orvo
