/*
 * Checks how scanner bytes become barcodes, first in the buffer alone and then through to the
 * widgets. The buffer tests feed byte chunks as receive events and compare the codes taken with
 * what stays behind. The Reader fixture joins two memory ports, so that bytes written at the
 * scanner end pass through BarcodeReader to the article panel's barcode field and the search
 * window. A code counts only when an event leaves CR LF at the very end of the buffer, and bytes
 * without that mark wait for the next event.
 */
#include "ui/articlepanel.h"
#include "ui/barcodereader.h"
#include "ui/filechooser.h"
#include "ui/pretraga.h"
#include "catalogue/scanbuffer.h"
#include "link/memoryport.h"
#include "link/registerstate.h"
#include "recording.h"

#include "scriptedfiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

using namespace orvo;

namespace {

// Feeds one receive event per chunk; returns the codes taken, "-" for an
// event that took none.
QList<QByteArray> run(ScanBuffer& b, const QList<QByteArray>& events) {
  QList<QByteArray> out;
  for (const QByteArray& e : events) {
    const auto code = b.feed(e);
    // The test is for a code being present, not for its being non-empty: a lone CR LF yields an
    // empty code, which must stay distinct from "-".
    out.append(code ? *code : QByteArray("-"));
  }
  return out;
}

TEST(ScanBuffer, EndMarkRules) {
  struct Case {
    const char* what;
    QList<QByteArray> events;
    QList<QByteArray> codes;
    QByteArray left;  // bytes still in the buffer afterwards
  };
  // The longest code that is taken: 18 characters and CR LF make 20 bytes. One character more is
  // an overflow.
  const QByteArray code18(18, '8');
  // Without a code, the bytes are either kept or dropped. "123\r\nx" does not end in the mark, so
  // all six bytes stay. "123\r\n456\r\n" does end in it but has control bytes inside, so
  // everything goes and the next code starts clean.
  const Case cases[] = {
      {"one event", {"123\r\n"}, {"123"}, ""},
      {"spread over events", {"1", "23\r", "\n"}, {"-", "-", "123"}, ""},
      {"lone CR LF", {"\r\n"}, {""}, ""},
      {"CR alone", {"123\r"}, {"-"}, "123\r"},
      {"LF CR", {"123\n\r"}, {"-"}, "123\n\r"},
      {"kept bytes go in front", {"12", "45\r\n"}, {"-", "1245"}, ""},
      {"two codes in one event", {"123\r\n456\r\n"}, {"-"}, ""},
      {"then the next code reads", {"123\r\n456\r\n", "789\r\n"}, {"-", "789"}, ""},
      {"byte after the mark", {"123\r\nx"}, {"-"}, "123\r\nx"},
      {"18 characters fit", {code18 + "\r\n"}, {code18}, ""},
      {"Windows-1251 bytes as they come", {"\xC0\x80z\r\n"}, {"\xC0\x80z"}, ""},
      {"lost LF runs into the next code", {"8601\r8602\r\n"}, {"-"}, ""},
      {"the same over two events", {"8601\r", "8602\r\n"}, {"-", "-"}, ""},
      {"LF left from a code before", {"\n8601\r\n", "8602\r\n"}, {"-", "8602"}, ""},
      {"TAB or another control byte inside", {"86\t01\r\n", "8\x01\r\n"}, {"-", "-"}, ""},
  };
  for (const Case& c : cases) {
    ScanBuffer b;
    EXPECT_EQ(run(b, c.events), c.codes) << c.what;
    EXPECT_EQ(b.contents(), c.left) << c.what;
    EXPECT_EQ(b.fill(), c.left.size()) << c.what;
  }
}

TEST(ScanBuffer, OverflowDropsTheDamagedRead) {
  struct Case {
    const char* what;
    QList<QByteArray> events;
    QList<QByteArray> codes;
  };
  const QByteArray c19(19, '9'), c25(25, 'L');
  // After an overflow, bytes are thrown away up to and including the next CR LF, even if the mark
  // is split over events. So "123" after 30 bytes of noise is lost with the noise and "456" is the
  // first code read. In the last case 5 and 17 bytes make 22, too many, and the lone mark that
  // follows only ends the discarding.
  const Case cases[] = {
      {"19 characters", {c19 + "\r\n", "123\r\n"}, {"-", "123"}},
      {"25 characters, no tail taken", {c25 + "\r\n", "123\r\n"}, {"-", "123"}},
      {"long code then a code in one event", {c25 + "\r\n123\r\n"}, {"123"}},
      {"long code spread", {c25, "\r", "\n", "45\r\n"}, {"-", "-", "-", "45"}},
      {"noise up to a code", {QByteArray(30, 'n'), "123\r\n", "456\r\n"}, {"-", "-", "456"}},
      {"missed marks fill up", {"12\r\n3", "45678901234567890", "\r\n", "77\r\n"}, {"-", "-", "-", "77"}},
  };
  for (const Case& c : cases) {
    ScanBuffer b;
    EXPECT_EQ(run(b, c.events), c.codes) << c.what;
    EXPECT_LE(b.fill(), ScanBuffer::kSize);
  }
}

TEST(ScanBuffer, ClearEmptiesAnOverrun) {
  ScanBuffer b;
  b.feed(QByteArray(25, 'x'));
  EXPECT_TRUE(b.discarding());
  // Clearing must end the discarding too, not just empty the bytes; otherwise "12\r\n" would be
  // taken as the tail of the damaged read and give no code.
  b.clear();
  EXPECT_EQ(b.feed("12\r\n"), QByteArray("12"));
}

// Codes from a line reach the editor and the search window.
class Reader : public ::testing::Test {
 protected:
  Reader() : panel(&group, messages, files, reg, &window, nullptr, [] { return QString(); }),
             reader(&panel, &window) {
    panel.startup();
    MemoryPort::connectPair(scanner, port);
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
    EXPECT_TRUE(scanner.open().ok());
    EXPECT_TRUE(port.open().ok());
    reader.setPort(&port);
  }
  void send(const QByteArray& bytes) {
    scanner.write(bytes);
    // Bytes reach the reader through the event loop, so a few passes are made before the test
    // looks at the fields.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  // The order matters: the panel is constructed from the members above it, and the reader from the
  // panel and the window.
  QGroupBox group;
  orvo::testing::RecordingMessenger messages;
  orvo::testing::ScriptedFiles files;
  RegisterState reg;
  TfrmTrazi window;
  ArticlePanel panel;
  BarcodeReader reader;
  MemoryPort scanner, port;
};

TEST_F(Reader, CodeFillsBarcodeFieldAndSearch) {
  window.setSearchBy(SearchBy::Name);
  window.EdtTrazi->setText("kafa");
  send("12");
  EXPECT_EQ(panel.edtBarkod->text(), "");
  send("3\r\n");
  EXPECT_EQ(panel.edtBarkod->text(), "123");
  EXPECT_EQ(window.EdtTrazi->text(), "123");
  EXPECT_EQ(window.searchBy(), SearchBy::Barcode);
  // An empty code is still a code: it clears both fields rather than being ignored.
  send("\r\n");
  EXPECT_EQ(panel.edtBarkod->text(), "");
  EXPECT_EQ(window.EdtTrazi->text(), "");
  EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(Reader, LongCodeIsPutWhole) {
  send("123456789012345678\r\n");
  EXPECT_EQ(panel.edtBarkod->text(), "123456789012345678");
  // Typing stays limited: the long text cannot grow further.
  panel.edtBarkod->setFocus();
  // Puts the cursor at the end with nothing selected, so the key would append. Below, selecting
  // all lets typing replace the text, and of 14 digits only the first 13 are accepted.
  panel.edtBarkod->end(false);
  QTest::keyClicks(panel.edtBarkod, "9");
  EXPECT_EQ(panel.edtBarkod->text(), "123456789012345678");
  panel.edtBarkod->selectAll();
  QTest::keyClicks(panel.edtBarkod, "12345678901234");
  EXPECT_EQ(panel.edtBarkod->text(), "1234567890123");
}

TEST_F(Reader, ClosedPortKeepsTheBuffer) {
  send("12");
  port.close();
  reader.setPort(nullptr);
  // Detaching the port leaves the half-read code in the buffer, so "12" from before the close and
  // "3" after it still join into "123".
  EXPECT_EQ(reader.buffer().contents(), "12");
  ASSERT_TRUE(port.open().ok());
  reader.setPort(&port);
  send("3\r\n");
  EXPECT_EQ(panel.edtBarkod->text(), "123");
}

}  // namespace
