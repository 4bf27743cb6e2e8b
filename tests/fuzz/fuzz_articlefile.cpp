// The article file through the article group's own load and save: arbitrary
// file bytes load into at most 3000 rows by a plain reading of the format
// (the fields and the Windows-1251 text worked out here, not by the code
// under test), leave later rows alone, and leave the whole table unchanged
// on an error; a table saved and loaded again under the same locale comes
// back the same, and one holding a character the file cannot carry is
// refused with nothing written.

#include "fuzzsupport.h"

#include "catalogue/articlefile.h"
#include "ui/articlepanel.h"
#include "link/registerstate.h"
#include "link/texttable.h"
#include "recording.h"
#include "scriptedfiles.h"

#include <QFile>
#include <QGroupBox>
#include <QLocale>
#include <QTemporaryDir>

using namespace orvo;
using orvo::fuzz::Input;
using orvo::fuzz::show;

namespace {

struct Rig {
  Rig() : panel(&group, messenger, files, reg, nullptr, nullptr, [] { return QStringLiteral("X1"); }) {
    files.openPath = files.savePath = dir.filePath("ART_X1.CSV");
  }
  QTemporaryDir dir;
  QGroupBox group;
  testing::RecordingMessenger messenger;
  testing::ScriptedFiles files;
  RegisterState reg;
  ArticlePanel panel;
};

using Cells = QVector<QString>;
Cells snapshot(const ArticleTable& t) {
  Cells out;
  for (int r = 1; r <= kArticleCount; ++r)
    for (int c = 0; c < kArticleColumns; ++c) out.append(t.cell(c, r));
  return out;
}
QString& cellOf(Cells& cells, int row, int column) { return cells[(row - 1) * kArticleColumns + column]; }

const char16_t kLetters[9] = {u'А', u'Г', u'Д', u'Ђ', u'Е', u'Ж', u'И', u'J', u'К'};

// What a sixth field becomes: a whole number 0-8 its letter, a larger one
// stays; no value when it begins with 0-8 and is no whole 32-bit number.
std::optional<QString> taxOnLoad(const QString& t) {
  if (t.isEmpty() || t[0] < u'0' || t[0] > u'8') return t;
  long long v = 0;
  for (QChar c : t) {
    if (c < u'0' || c > u'9') return std::nullopt;
    v = v * 10 + (c.unicode() - u'0');
    if (v > INT32_MAX) return std::nullopt;
  }
  return v <= 8 ? QString(QChar(kLetters[v])) : t;
}

// Lines ended by CR LF, LF or CR; a last line without an end counts when
// it is not empty.
QStringList linesOf(const QString& text) {
  QStringList lines;
  QString cur;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      lines.append(cur);
      cur.clear();
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      cur.append(text[i]);
    }
  }
  if (!cur.isEmpty()) lines.append(cur);
  return lines;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(), "temp file");
}

void checkLoad(Rig& rig, const QByteArray& bytes, QChar sep) {
  ArticleTable& table = rig.panel.table();
  const Cells before = snapshot(table);
  writeFile(rig.files.openPath, bytes);
  rig.messenger.messages.clear();
  rig.panel.btnAFLoadClick();

  Cells expect = before;
  QString error;
  const QStringList lines = linesOf(fuzz::decode1251(bytes));
  for (int i = 0; i < lines.size() && i < kArticleCount && error.isEmpty(); ++i) {
    for (int k = 1; k <= kArticleColumns; ++k) cellOf(expect, i + 1, k - 1) = fuzz::csvField(lines[i], k, sep);
    QString& tax = cellOf(expect, i + 1, ColTax);
    if (const auto t = taxOnLoad(tax))
      tax = *t;
    else
      error = QStringLiteral("'%1' is not a valid integer value").arg(tax);
  }
  const Cells after = snapshot(table);
  if (!error.isEmpty()) {
    FUZZ_CHECK(after == before, "the table changed on a failed load");
    FUZZ_CHECK(rig.messenger.messages.size() == 1 && rig.messenger.messages[0].text == error,
               "message for " + show(error));
    return;
  }
  FUZZ_CHECK(rig.messenger.messages.isEmpty(), show(rig.messenger.messages.value(0).text));
  if (after == expect) return;
  for (int r = 1; r <= kArticleCount; ++r)
    for (int c = 0; c < kArticleColumns; ++c)
      FUZZ_CHECK(table.cell(c, r) == cellOf(expect, r, c), "row " + std::to_string(r) + " column " +
                                                               std::to_string(c) + ": " + show(table.cell(c, r)) +
                                                               " vs " + show(cellOf(expect, r, c)));
}

void checkSaveLoad(Rig& rig, Input& in, QChar sep) {
  ArticleTable& table = rig.panel.table();
  table.fillStartup(decimalSeparator());
  // Quoted fields may hold anything but a line end; the unquoted ones
  // (number, department, price) hold neither the separator nor a quote,
  // which the format cannot carry there.
  static const char16_t quotedChars[] = u"\";,a \u0416\u0402J05\u4E2D";
  static const char16_t plainChars[] = u"0129.,- x";
  while (!in.empty()) {
    const int row = 1 + (in.byte() * 256 + in.byte()) % kArticleCount;
    const int column = in.byte() % kArticleColumns;
    const bool quoted = column == ColName || column == ColBarcode || column == ColTax;
    QString text;
    for (int n = in.byte() % 12; n > 0 && !in.empty(); --n) {
      const std::uint8_t b = in.byte();
      const QChar c = quoted ? QChar(quotedChars[b % (std::size(quotedChars) - 1)])
                             : QChar(plainChars[b % (std::size(plainChars) - 1)]);
      if (!quoted && (c == sep || c == u'"')) continue;
      text += c;
    }
    // A tax cell holds what an edit leaves (one letter or nothing) or what a
    // load stores as read, which never begins with 0-8 unless it is a
    // number of 9 or more; nothing else reaches the table.
    if (column == ColTax && !text.isEmpty() && text[0] >= u'0' && text[0] <= u'8')
      text = QString(QChar(kLetters[text[0].unicode() - u'0']));
    table.setCell(column, row, text);
  }
  Cells saved = snapshot(table);
  // Whether the file can hold the table is a matter of the cells as they
  // are now: an edit overwritten by a later one leaves nothing behind.
  bool encodable = true;
  for (const QString& cell : saved) encodable = encodable && fuzz::encode1251(cell).has_value();
  QFile::remove(rig.files.savePath);
  rig.messenger.messages.clear();
  rig.panel.btnAFSaveClick();
  FUZZ_CHECK(rig.messenger.messages.size() == 1, "one message");
  if (!encodable) {
    FUZZ_CHECK(rig.messenger.messages[0].text == text::DataError, show(rig.messenger.messages[0].text));
    FUZZ_CHECK(!QFile::exists(rig.files.savePath), "a file was written from a table it cannot hold");
    return;
  }
  FUZZ_CHECK(rig.messenger.messages[0].text == text::WrittenOk, show(rig.messenger.messages[0].text));
  table.fillStartup(decimalSeparator());
  rig.messenger.messages.clear();
  rig.panel.btnAFLoadClick();
  FUZZ_CHECK(rig.messenger.messages.isEmpty(), show(rig.messenger.messages.value(0).text));
  for (int r = 1; r <= kArticleCount; ++r) {
    QString& tax = cellOf(saved, r, ColTax);
    tax = taxOnLoad(tax).value_or(QStringLiteral("(refused)"));
  }
  if (snapshot(table) == saved) return;
  for (int r = 1; r <= kArticleCount; ++r) {
    for (int c = 0; c < kArticleColumns; ++c)
      FUZZ_CHECK(table.cell(c, r) == cellOf(saved, r, c), "row " + std::to_string(r) + " column " +
                                                              std::to_string(c) + ": " + show(table.cell(c, r)) +
                                                              " vs " + show(cellOf(saved, r, c)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ensureApplication();
  static Rig* rig = [] {
    auto* r = new Rig;
    r->panel.startup();
    return r;
  }();
  Input in(data, size);
  const std::uint8_t mode = in.byte();
  // The decimal comma gives the semicolon as list separator, the point the comma.
  QLocale::setDefault(mode & 1 ? QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)
                               : QLocale(QLocale::English, QLocale::UnitedStates));
  const QChar sep = listSeparator();
  FUZZ_CHECK(sep == (mode & 1 ? QChar(u';') : QChar(u',')), show(QString(sep)));
  // A save and load of the whole table is the slow half; one input in four.
  if ((mode & 6) == 6)
    checkSaveLoad(*rig, in, sep);
  else
    checkLoad(*rig, in.rest(), sep);
  return 0;
}
