// The catalogue without a register: start-up to a shown window with the
// 3000 rows filled, saving and loading a full article file through the
// window's buttons, the full list to PDF, and resident memory after start-up.

#include "benchsupport.h"
#include "ui/articlepanel.h"
#include "catalogue/articlefile.h"
#include "catalogue/articletable.h"
#include "ui/izvestaj.h"
#include "link/texttable.h"
#include "params/taxletters.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

using namespace orvo;
using namespace orvo::bench;

namespace {

// Times one window through start-up, file saving and loading, encoding alone and PDF export. The
// first Started object stays alive for the whole run, and its table, buttons and report window
// serve each stage in turn; the later windows are timed and dropped. Each stage checks its result,
// and a failure raises the counter that makes the remaining stages skip their timed loops and the
// process return 1. A missed target is only printed, as a ratio, and does not change the exit
// status.
constexpr int kRows = 3000;

// VmRSS of this process in MB, -1 when it cannot be read.
double residentMb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  // The kernel gives the figure in kB after the label: "VmRSS:   51200 kB" loses its first six
  // characters, is trimmed and split to "51200", and comes back as 50.0.
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return -1;
}

// A full list: every row named, all columns set.
QVector<ArticleCells> fullList() {
  QVector<ArticleCells> rows;
  // The name holds a comma, quotes and a semicolon, so the file format has to quote it with either
  // character as separator. Row 105 gets department 5, price "105.05" and the tax letter at index
  // 6 (105 % 9).
  for (int n = 1; n <= kRows; ++n)
    rows.append({QString::number(n), QStringLiteral("Артикал број %1, \"лист\"; пакет").arg(n),
                 QString::number(8600000000000LL + n), QString::number(n % 10),
                 QStringLiteral("%1.%2").arg(n).arg(n % 100, 2, 10, QLatin1Char('0')),
                 QString(QChar(TaxGroupLetters[n % 9]))});
  return rows;
}

bool sameRows(ArticleTable& t, const QVector<ArticleCells>& rows) {
  // Table rows count from 1 and the vector from 0, hence n - 1. The comparison starts at ColName,
  // so the number column is not checked.
  for (int n = 1; n <= kRows; ++n)
    for (int c = ColName; c <= ColTax; ++c)
      if (t.cell(c, n) != rows[n - 1][size_t(c)]) return false;
  return true;
}

// The window as the program starts it, with recorded messages and scripted
// file dialogs; the ports are the real ones.
struct Started {
  // The window is given pointers to these two, so they are declared before form and destroyed
  // after it.
  testing::RecordingMessenger messenger;
  ScriptedFiles files;
  std::unique_ptr<TMainForm> form;
  double seconds = 0;

  Started() {
    MainFormSeams seams;
    seams.messenger = &messenger;
    seams.files = &files;
    QElapsedTimer clock;
    clock.start();
    form = std::make_unique<TMainForm>(seams);
    form->show();
    // Handles the events that show() leaves queued, so their cost falls inside the measured time.
    QCoreApplication::processEvents();
    seconds = clock.nsecsElapsed() / 1e9;
  }
  // Looks only at the last row, which must hold its own number and the start-up defaults. The
  // expected "0.00" needs a locale with a decimal dot.
  bool filled() {
    ArticleTable& t = form->articles().table();
    return t.cell(ColNumber, kRows) == QString::number(kRows) && t.cell(ColDepartment, kRows) == "1" &&
           t.cell(ColPrice, kRows) == "0.00" && form->isVisible();
  }
};

// Lower is better for every unit used here, so a ratio up to 1 meets the target: 125 ms against
// 250 prints 0.50.
void line(const char* what, double value, const char* unit, double target, const char* extra = "") {
  std::printf("%-40s %9.1f %s   target %6.0f %s   ratio %5.2f   %s\n", what, value, unit, target, unit,
              value / target, extra);
}

}  // namespace

int main(int argc, char** argv) {
  useOffscreenPlatform();
  QApplication app(argc, argv);
  // Must come before the first window, since start-up prices take their decimal point from the
  // default locale and the checks compare against text with a dot.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QTemporaryDir dir;
  int failures = 0;

  // Start-up: the first window of the process, then later ones.
  const double rssBefore = residentMb();
  auto first = std::make_unique<Started>();
  if (!first->filled()) {
    std::fprintf(stderr, "start-up did not fill the article rows\n");
    ++failures;
  }
  // Read before the later windows are built, so that their memory does not count.
  const double rss = residentMb();
  std::vector<double> again;
  for (int i = 0; i < 5; ++i) {
    Started s;
    again.push_back(s.seconds);
  }
  line("start-up, first window of the process", first->seconds * 1000, "ms", 250);
  line("start-up, later windows (median of 5)", median(again) * 1000, "ms", 250);
  char rssNote[64];
  std::snprintf(rssNote, sizeof rssNote, "(%.1f MB before the window)", rssBefore);
  line("resident memory after start-up (VmRSS)", rss, "MB", 60, rssNote);

  // Article file: the buttons' whole work, dialog answered with a path.
  Started& w = *first;
  ArticleTable& table = w.form->articles().table();
  const QVector<ArticleCells> rows = fullList();
  const QString csv = dir.filePath(QStringLiteral("ART_AB123456.CSV"));
  // Saving and opening share one path, so each load reads the file just saved.
  w.files.savePath = w.files.openPath = csv;
  std::vector<double> saves, loads;
  for (int i = 0; i < 10 && !failures; ++i) {
    table.replaceRows(1, rows);
    w.messenger.messages.clear();
    QElapsedTimer clock;
    clock.start();
    // click() returns after the directly connected slots have run, so the clock and the message
    // check below see the finished save.
    w.form->articles().btnAFSave->click();
    saves.push_back(clock.nsecsElapsed() / 1e9);
    // A good save shows exactly one message, with the information title; a good load shows none.
    if (w.messenger.messages.size() != 1 || w.messenger.messages[0].title != text::TitleInformation) {
      std::fprintf(stderr, "save failed: %s\n",
                   w.messenger.messages.isEmpty() ? "no message" : qPrintable(w.messenger.messages[0].text));
      ++failures;
      break;
    }
    // Wipes the saved rows, otherwise a load that did nothing would still compare equal.
    table.fillStartup(QLocale().decimalPoint().at(0));
    w.messenger.messages.clear();
    clock.start();
    w.form->articles().btnAFLoad->click();
    loads.push_back(clock.nsecsElapsed() / 1e9);
    if (!w.messenger.messages.isEmpty() || !sameRows(table, rows)) {
      std::fprintf(stderr, "load did not give back the saved rows\n");
      ++failures;
      break;
    }
  }
  if (!saves.empty() && !failures) {
    char size[64];
    std::snprintf(size, sizeof size, "(%lld bytes, min %.1f ms)", static_cast<long long>(QFileInfo(csv).size()),
                  *std::min_element(saves.begin(), saves.end()) * 1000);
    line("save full article file (median of 10)", median(saves) * 1000, "ms", 20, size);
    std::snprintf(size, sizeof size, "(min %.1f ms)", *std::min_element(loads.begin(), loads.end()) * 1000);
    line("load full article file (median of 10)", median(loads) * 1000, "ms", 20, size);
  }

  // The same work without the file: what the encoding costs by itself.
  if (!failures) {
    table.replaceRows(1, rows);
    std::vector<double> enc, dec;
    for (int i = 0; i < 10; ++i) {
      QElapsedTimer clock;
      clock.start();
      const ArticleFileBytes bytes = serialiseArticles(table, listSeparator());
      enc.push_back(clock.nsecsElapsed() / 1e9);
      clock.start();
      const ParsedArticles parsed = parseArticles(bytes.bytes, listSeparator());
      dec.push_back(clock.nsecsElapsed() / 1e9);
      // A failure here does not end the loop: the medians are still printed, but the PDF runs are
      // skipped.
      if (!bytes.ok() || parsed.rows.size() != kRows) ++failures;
    }
    line("  of which encoding 3000 rows (median)", median(enc) * 1000, "ms", 20, "(no file)");
    line("  of which parsing 3000 rows (median)", median(dec) * 1000, "ms", 20, "(no file)");
  }

  // The list report of 3000 named rows as a PDF file.
  table.replaceRows(1, rows);
  const QString pdf = dir.filePath(QStringLiteral("artikli.pdf"));
  std::vector<double> pdfs;
  for (int i = 0; i < 3 && !failures; ++i) {
    // Without this, a file left by the previous run could pass the size check below.
    QFile::remove(pdf);
    QElapsedTimer clock;
    clock.start();
    // Turning the table into report rows is part of the measured time, not just the export.
    w.form->reportWindow().setRows(reportRows(table));
    const QString error = w.form->reportWindow().exportPdf(pdf);
    pdfs.push_back(clock.nsecsElapsed() / 1e9);
    if (!error.isEmpty() || QFileInfo(pdf).size() == 0 || w.form->reportWindow().rows().size() != kRows) {
      std::fprintf(stderr, "PDF export failed: %s\n", qPrintable(error));
      ++failures;
    }
  }
  if (!pdfs.empty() && !failures) {
    char note[64];
    std::snprintf(note, sizeof note, "(%d pages, %lld bytes)", reportPageCount(kRows),
                  static_cast<long long>(QFileInfo(pdf).size()));
    line("3000-row list to PDF (median of 3)", median(pdfs) * 1000, "ms", 1000, note);
  }
  return failures ? 1 : 0;
}
