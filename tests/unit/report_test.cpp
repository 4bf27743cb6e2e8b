/*
 * Checks the article report from the table to the printed page. The table's named rows become
 * report rows with their fields cut to width, the page arithmetic spreads them, and the form
 * writes a PDF that is turned back into text for comparison. The last test takes the whole path
 * from the panel's printer button through the preview to the exported file. Reading the PDF needs
 * the pdftotext program on the machine.
 */
#include "ui/articlepanel.h"
#include "ui/filechooser.h"
#include "ui/izvestaj.h"
#include "link/registerstate.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

using namespace orvo;

namespace {

// setCell takes the column before the row. Rows come out in table order, not by code: row 7 stays
// between 2 and 3000 although its code is now 70000. Each field is cut, not rounded or refused:
// the code to 4 characters, the name to 36, the bar code to 14, the price to 9 and the rate to 1.
TEST(ReportData, NamedRowsInOrderWithFieldsCut) {
  ArticleTable t;
  t.fillStartup(u',');
  EXPECT_TRUE(reportRows(t).isEmpty());

  t.setCell(1, 7, "SEVEN");
  t.setCell(1, 2, " ");  // a blank name is listed
  t.setCell(1, 3000, QString(40, 'N'));
  t.setCell(2, 3000, "123456789012345");
  t.setCell(4, 3000, "9999999,99");
  t.setCell(5, 3000, "ЖX");
  t.setCell(0, 7, "70000");
  const QVector<ReportRow> rows = reportRows(t);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].sifra, "2");
  EXPECT_EQ(rows[0].naziv, " ");
  EXPECT_EQ(rows[1].sifra, "7000");
  EXPECT_EQ(rows[1].naziv, "SEVEN");
  EXPECT_EQ(rows[1].cena, "0,00");
  EXPECT_EQ(rows[1].stopa, "А");
  EXPECT_EQ(rows[2].sifra, "3000");
  EXPECT_EQ(rows[2].naziv, QString(36, 'N'));
  EXPECT_EQ(rows[2].barkod, "12345678901234");
  EXPECT_EQ(rows[2].cena, "9999999,9");
  EXPECT_EQ(rows[2].stopa, "Ж");
}

// The first page holds 55 records and later ones 57, so 55 + 57 = 112 fill two pages and 113 need
// a third. For 3000, the 2945 left after the first page take 52 more, 53 in all. An empty list
// still has one page.
TEST(ReportLayout, Pagination) {
  EXPECT_EQ(reportRecordsOnPage(0), 55);  // below the title band
  EXPECT_EQ(reportRecordsOnPage(1), 57);
  struct Case {
    int records, pages;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{55, 1}, Case{56, 2}, Case{112, 2}, Case{113, 3},
                        Case{3000, 53}})
    EXPECT_EQ(reportPageCount(c.records), c.pages) << c.records;
}

// The pages' text as pdftotext reads it, one string per page.
QStringList pdfPages(const QString& path) {
  QProcess p;
  p.start("pdftotext", {"-layout", path, "-"});
  if (!p.waitForStarted()) {
    // The empty list returned here makes the callers' page count check stop them before they index
    // a page.
    ADD_FAILURE() << "pdftotext (poppler-utils) is needed to read the report's PDF";
    return {};
  }
  p.waitForFinished();
  QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
  // pdftotext ends every page with a form feed, so the split leaves an empty piece after the last
  // page.
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

class ReportPdf : public ::testing::Test {
 protected:
  QString exportRows(const QVector<ReportRow>& rows) {
    report.setRows(rows);
    const QString path = dir.filePath("list.pdf");
    // An ASSERT cannot be used in a function that returns a value, so a failed export is recorded
    // and the path is returned all the same.
    EXPECT_EQ(report.exportPdf(path), "");
    return path;
  }
  QTemporaryDir dir;
  TizvestajForm report;
};

TEST_F(ReportPdf, EmptyListPrintsTitleAndHeaders) {
  EXPECT_EQ(report.windowTitle(), "Izvestaj Artikli");
  const QStringList pages = pdfPages(exportRows({}));
  ASSERT_EQ(pages.size(), 1);
  // Folds the runs of blanks that the page layout puts between columns, so the text can be
  // compared.
  const QString page = pages[0].simplified();
  EXPECT_TRUE(page.startsWith("Artikli Sifra Naziv Barkod Cena Stopa")) << page.toStdString();
  EXPECT_EQ(page, "Artikli Sifra Naziv Barkod Cena Stopa");
}

// 60 rows cross the page limit: 55 on the first page and 5 on the second. Rows 55 and 56 on either
// side of the break show that none is lost or repeated there.
TEST_F(ReportPdf, HeadersOnEveryPageAndRowsInOrder) {
  QVector<ReportRow> rows;
  for (int i = 1; i <= 60; ++i) rows.append({QString::number(i), QString("ARTIKAL %1").arg(i), "123", "9,99", "Г"});
  const QStringList pages = pdfPages(exportRows(rows));
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains("Artikli"));
  EXPECT_FALSE(pages[1].contains("Artikli "));  // the title only once
  for (const QString& page : pages)
    EXPECT_TRUE(page.simplified().contains("Sifra Naziv Barkod Cena Stopa")) << page.toStdString();
  EXPECT_TRUE(pages[0].contains(QRegularExpression("\\b55 +ARTIKAL 55 +123 +9,99 +Г")));
  EXPECT_FALSE(pages[0].contains("ARTIKAL 56"));
  EXPECT_TRUE(pages[1].contains(QRegularExpression("\\b56 +ARTIKAL 56 +123 +9,99 +Г")));
  EXPECT_TRUE(pages[1].contains("ARTIKAL 60"));
}

// The directory "missing" does not exist, so the file cannot be created.
TEST_F(ReportPdf, UnwritablePathGivesTheReason) {
  report.setRows({});
  EXPECT_NE(report.exportPdf(dir.filePath("missing/list.pdf")), "");
}

// Answers the PDF question with the path set in pdf, so no dialog opens; the other questions get
// an empty name.
class PdfFiles : public FileChooser {
 public:
  QString saveFileName(const QString&) override { return {}; }
  QString openFileName(const QString&) override { return {}; }
  QString profileFileName(const QString&, bool) override { return {}; }
  QString pdfFileName(const QString& proposed) override {
    proposedPdf = proposed;
    return pdf;
  }
  QString pdf, proposedPdf;
};

TEST(ReportPreview, PrinterButtonShowsThePreviewWithPdfExport) {
  QTemporaryDir dir;
  QGroupBox group;
  orvo::testing::RecordingMessenger messages;
  PdfFiles files;
  files.pdf = dir.filePath("preview.pdf");
  RegisterState reg;
  TizvestajForm report;
  ArticlePanel panel(&group, messages, files, reg, nullptr, &report, [] { return QString(); });
  panel.startup();
  panel.table().setCell(1, 2, "MLEKO");
  panel.table().setCell(1, 7, "HLEB");

  int shown = 0;
  // Stands in for showing the dialog, so the click returns without a user. The export is triggered
  // inside because the dialog is at hand only during this call. A failed ASSERT leaves just this
  // function, not the test.
  report.setPreviewShower([&](QPrintPreviewDialog& d) {
    ++shown;
    EXPECT_EQ(d.windowTitle(), "Artikli");
    auto* pdf = d.findChild<QAction*>("actExportPdf");
    ASSERT_NE(pdf, nullptr);
    pdf->trigger();
  });
  EXPECT_TRUE(panel.BitBtn1->text().isEmpty());
  EXPECT_FALSE(panel.BitBtn1->icon().isNull());
  panel.BitBtn1->click();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(messages.messages.isEmpty());
  const QStringList pages = pdfPages(files.pdf);
  ASSERT_EQ(pages.size(), 1);
  // Either decimal sign is accepted in the price.
  EXPECT_TRUE(pages[0].contains(QRegularExpression("\\b2 +MLEKO +0[.,]00 +А")));
  EXPECT_TRUE(pages[0].contains(QRegularExpression("\\b7 +HLEB")));
  EXPECT_LT(pages[0].indexOf("MLEKO"), pages[0].indexOf("HLEB"));
}

}  // namespace
