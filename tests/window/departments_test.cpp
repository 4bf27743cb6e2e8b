// Departments through the real window against the simulated register.

#include "demowindow.h"
#include "link/texttable.h"
#include "ui/departmentspanel.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace orvo;

namespace {

// Checks the department group of the main window end to end: what a simulated register stores must
// appear in the ten rows, and what is typed must leave as an exact frame. sample() gives the rows
// and record() lays them out by hand, for comparison with the frame or the register's stored
// record. ready() comes first and enables the group, then readDepartments() enables the write
// button; both discard the traffic they cause, so that a later sent() shows only the step under
// test. The last test repeats the round trip in the demo window.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// One department as the register stores it.
struct Stored {
  QByteArray name;  // Windows-1251 bytes
  // The price in hundredths when the register uses decimals, in whole units when it does not: a
  // price of 12 is 1200 or 12.
  std::uint32_t count;
  // Index into the list of nine tax letters, 0 to 8; the register may also hold a value that has
  // no letter.
  std::uint8_t tax;
};

// The 240-byte record of ten departments, laid out by hand.
QByteArray record(const std::array<Stored, 10>& departments) {
  // Three parts follow one another: ten 19-byte names from 0, ten 4-byte counts from 190 and ten
  // tax bytes from 230. The zero fill supplies the padding, so even the 18-byte name in sample()
  // is followed by a zero.
  QByteArray p(240, '\0');
  for (int d = 0; d < 10; ++d) {
    const Stored& s = departments[d];
    p.replace(19 * d, s.name.size(), s.name);
    // Low byte first: 1234 is 0x04d2 and is stored as d2 04 00 00.
    for (int i = 0; i < 4; ++i) p[190 + 4 * d + i] = char((s.count >> (8 * i)) & 0xFF);
    p[230 + d] = char(s.tax);
  }
  return p;
}

// The rows cover the edges: an 18-letter name, a zero price, a single hundredth, the largest
// 32-bit count, and every tax index from 0 to 8.
std::array<Stored, 10> sample() {
  return {{{"\xD5\xCB\xC5\xC1", 1234, 0},  // ХЛЕБ
           {"MLEKO", 1250, 3},
           {QByteArray(18, 'N'), 1200, 7},
           {"VOCE", 0, 8},
           {"D4", 1, 1},
           {"D5", 99, 2},
           {"D6", 100, 4},
           {"D7", 4294967295u, 5},
           {"D8", 5, 6},
           {"D9", 70000, 0}}};
}

class Departments : public orvo::testing::WindowTest {
 public:
  // Service mode and the identity read, which enables the group.
  void ready() {
    enterServiceMode();
    click("btnRead");
    ASSERT_TRUE(waitFor([&] { return get("gbStands")->isEnabled(); }));
    settle();
    sent();
  }
  void readDepartments() {
    click("btnSTRead");
    // The write button turning enabled is the sign that the answer arrived, so it must be disabled
    // before the click.
    ASSERT_TRUE(waitFor([&] { return ownEnabled("btnSTWrite"); }));
    settle();
    sent();
  }
  QLineEdit* name(int d) { return field("Name", d); }
  QLineEdit* price(int d) { return field("Price", d); }
  QComboBox* tax(int d) {
    return form->findChild<QComboBox*>(QStringLiteral("cbS%1TG").arg(d + 1));
  }
  QLineEdit* field(const char* what, int d) {
    // Widget names count from 1 and departments from 0, so the price of department 9 is
    // "edtS10Price".
    return form->findChild<QLineEdit*>(QStringLiteral("edtS%1%2").arg(d + 1).arg(QLatin1String(what)));
  }
  QString status() { return get<QLabel>("Status")->text(); }
};

TEST_F(Departments, StartUpCaptionsAndLists) {
  namespace c = text::caption;
  EXPECT_EQ(get<QGroupBox>("gbStands")->title(), c::Departments);
  EXPECT_EQ(get<QGroupBox>("gbStands")->geometry(), QRect(1, 0, 260, 313));
  EXPECT_EQ(get<QLabel>("Label4")->text(), c::NumberShort);
  EXPECT_EQ(get<QLabel>("Label5")->text(), c::DepartmentName);
  EXPECT_EQ(get<QLabel>("lblS1")->text(), " 0. ");
  EXPECT_EQ(get<QLabel>("lblS10")->text(), " 9.");
  EXPECT_EQ(get<QPushButton>("btnSTRead")->text(), c::ReadButton);
  EXPECT_EQ(get<QPushButton>("btnSTWrite")->text(), c::WriteButton);
  for (int d = 0; d < 10; ++d) {
    ASSERT_NE(tax(d), nullptr) << d;
    EXPECT_EQ(tax(d)->count(), 9);
    EXPECT_EQ(tax(d)->currentIndex(), 0);
    EXPECT_FALSE(tax(d)->isEditable());
    EXPECT_TRUE(name(d)->text().isEmpty());
    EXPECT_TRUE(price(d)->text().isEmpty());
    EXPECT_NE(name(d)->validator(), nullptr);
    EXPECT_NE(price(d)->validator(), nullptr);
  }
  EXPECT_EQ(tax(0)->itemText(7), "J");  // the Latin letter
  EXPECT_EQ(tax(0)->itemText(3), QString::fromUtf8("Ђ"));
  EXPECT_FALSE(get("gbStands")->isEnabled());
}

TEST_F(Departments, ReadShowsTheRegisterWriteSendsTheRecordReadBackIsEqual) {
  const QByteArray stored = record(sample());
  reg.departments.record = stored;
  ready();
  click("btnSTRead");
  EXPECT_EQ(sent(), hex("5fa0000d"));
  EXPECT_EQ(status(), text::Reading);
  ASSERT_TRUE(waitFor([&] { return ownEnabled("btnSTWrite"); }));
  settle();
  const QStringList names = {QString::fromUtf8("ХЛЕБ"), "MLEKO", QString(18, u'N'), "VOCE", "D4"};
  // Trailing zero decimals are dropped: 1250 shows as "12.5", 1200 as "12" and 70000 as "700",
  // while 1 needs both places and shows as "0.01".
  const QStringList prices = {"12.34", "12.5", "12", "0", "0.01", "0.99", "1", "42949672.95", "0.05", "700"};
  const int taxes[] = {0, 3, 7, 8, 1, 2, 4, 5, 6, 0};
  for (int d = 0; d < names.size(); ++d) EXPECT_EQ(name(d)->text(), names[d]) << d;
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(price(d)->text(), prices[d]) << d;
    EXPECT_EQ(tax(d)->currentIndex(), taxes[d]) << d;
  }
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
  EXPECT_FALSE(form->engine().snapshot().timerActive);
  EXPECT_TRUE(messenger.messages.isEmpty());

  // Unchanged, the write sends back exactly what was read.
  click("btnSTWrite");
  EXPECT_EQ(sent(), hex("5fa5f0") + stored + hex("0d"));
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
  EXPECT_FALSE(form->engine().snapshot().RequestPending);  // sent once, nothing armed
  EXPECT_TRUE(messenger.messages.isEmpty());

  // Changed: department 9 is the last slot of each part of the record.
  name(9)->setText(QString::fromUtf8("ПИЋЕ"));
  price(9)->setText("3.5");
  tax(9)->setCurrentIndex(8);
  name(0)->setText("AB");
  click("btnSTWrite");
  std::array<Stored, 10> changed = sample();
  changed[0].name = "AB";
  changed[9] = {"\xCF\xC8\x8E\xC5", 350, 8};
  const QByteArray frame = sent();
  ASSERT_EQ(frame.size(), 244);
  EXPECT_EQ(frame, hex("5fa5f0") + record(changed) + hex("0d"));
  // The last slots start at 19 * 9 = 171, 190 + 4 * 9 = 226 and 230 + 9 = 239, after three leading
  // frame bytes. The fifth name byte checks the closing zero. 3.5 is 350, or 0x15e, sent as 5e 01
  // 00 00.
  EXPECT_EQ(frame.mid(3 + 171, 5), QByteArray("\xCF\xC8\x8E\xC5\0", 5));
  EXPECT_EQ(frame.mid(3 + 226, 4), hex("5e010000"));
  EXPECT_EQ(frame.at(3 + 239), 8);
  settle();
  EXPECT_EQ(reg.departments.record, record(changed));

  // Read back: the fields show what was written.
  for (int d = 0; d < 10; ++d) {
    name(d)->clear();
    price(d)->clear();
    tax(d)->setCurrentIndex(0);
  }
  // Still enabled from the first read, the button would end the wait in readDepartments() at once,
  // before the new answer arrived.
  get<QPushButton>("btnSTWrite")->setEnabled(false);
  readDepartments();
  EXPECT_EQ(name(0)->text(), "AB");
  EXPECT_EQ(name(9)->text(), QString::fromUtf8("ПИЋЕ"));
  EXPECT_EQ(price(9)->text(), "3.5");
  EXPECT_EQ(tax(9)->currentIndex(), 8);
  EXPECT_EQ(name(1)->text(), "MLEKO");
}

// Writes that change one field of an otherwise valid set of rows.
struct WriteCase {
  const char* what;
  int row;
  const char* field;  // "name", "price" or "tax"
  const char* value;  // for "tax": the index
  bool fractions;
  // Expected bytes of the row's price (empty: the row's name or tax is
  // checked through the whole frame), or refused.
  const char* priceBytes;
  bool refused;
};

class DepartmentWrite : public Departments, public ::testing::WithParamInterface<WriteCase> {};

// Each case reads a valid set of rows, changes one field and writes. A refused case must send
// nothing, leave the stored record alone and keep no frame for resending; an accepted one must
// send a full frame of 244 bytes.
TEST_P(DepartmentWrite, SendsOrRefuses) {
  const WriteCase& c = GetParam();
  std::array<Stored, 10> rows = sample();
  for (Stored& s : rows) s.count = 0;  // every price shown as "0", whatever the unit
  reg.departments.record = record(rows);
  reg.fractions = c.fractions;
  ready();
  click("btnTGRead");  // takes the register's decimals setting
  // The message that ends this read is awaited and cleared, so that only the write's own messages
  // count later. The setting must be in place before the price is written, since it decides how
  // the text becomes a count.
  ASSERT_TRUE(waitFor([&] { return !messenger.messages.isEmpty(); }));
  messenger.messages.clear();
  ASSERT_EQ(form->registerState().fractionsSetting, c.fractions);
  readDepartments();
  sent();

  const QString value = QString::fromUtf8(c.value);
  if (QByteArray(c.field) == "name") name(c.row)->setText(value);
  if (QByteArray(c.field) == "price") price(c.row)->setText(value);
  if (QByteArray(c.field) == "tax") tax(c.row)->setCurrentIndex(value.toInt());
  click("btnSTWrite");
  const QByteArray frame = sent();
  EXPECT_EQ(status(), text::InServiceMode) << c.what;
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0) << c.what;
  if (c.refused) {
    EXPECT_TRUE(frame.isEmpty()) << c.what;
    ASSERT_EQ(messenger.messages.size(), 1) << c.what;
    EXPECT_EQ(messenger.messages[0].title, text::TitleError);
    EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
    EXPECT_EQ(retransmitLength(form->engine().snapshot().TxBuffer), 0) << c.what;
    // The fields stay as typed.
    if (QByteArray(c.field) == "price") {
      EXPECT_EQ(price(c.row)->text(), value);
    }
    EXPECT_EQ(reg.departments.record, record(rows));
    return;
  }
  EXPECT_TRUE(messenger.messages.isEmpty()) << c.what;
  ASSERT_EQ(frame.size(), 244) << c.what;
  if (*c.priceBytes) {
    EXPECT_EQ(frame.mid(3 + 190 + 4 * c.row, 4), hex(c.priceBytes)) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Window, DepartmentWrite, ::testing::Values(
    WriteCase{"hundredths", 2, "price", "12", true, "b0040000", false},
    WriteCase{"exact decimal", 2, "price", "0.29", true, "1d000000", false},
    WriteCase{"whole units cut the decimals", 4, "price", "12.5", false, "0c000000", false},
    WriteCase{"largest count", 9, "price", "42949672.95", true, "ffffffff", false},
    WriteCase{"count past 32 bits", 9, "price", "42949672.96", true, "", true},
    WriteCase{"whole count past 32 bits", 0, "price", "4294967296", false, "", true},
    WriteCase{"three decimals", 1, "price", "12.345", true, "", true},
    WriteCase{"negative", 1, "price", "-1", true, "", true},
    WriteCase{"empty price", 5, "price", "", true, "", true},
    WriteCase{"not a number", 5, "price", "12a", true, "", true},
    WriteCase{"empty name", 0, "name", "", true, "", true},
    WriteCase{"one-letter name", 9, "name", "X", true, "", true},
    WriteCase{"name with a line end", 3, "name", "AB\nC", true, "", true},
    WriteCase{"two-letter name", 9, "name", "XY", true, "00000000", false},
    WriteCase{"last letter", 6, "tax", "8", true, "00000000", false}));

// A bad price that contains the locale's separator is reported differently from "12a" in the cases
// above: the message quotes the typed text instead of giving the general data error. Nothing may
// be sent or kept for resending either way.
TEST_F(Departments, PriceWithTheSeparatorThatIsNoNumberShowsThePlatformMessage) {
  rebuildUnderCommaLocale();
  ready();
  readDepartments();
  price(3)->setText("1,2x");
  click("btnSTWrite");
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_TRUE(messenger.messages[0].text.contains("'1,2x'")) << messenger.messages[0].text.toStdString();
  EXPECT_EQ(retransmitLength(form->engine().snapshot().TxBuffer), 0);
  // Nothing runs any more: the status line and the progress bar say so.
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
}

TEST_F(Departments, CommaLocaleShowsAndTakesTheComma) {
  rebuildUnderCommaLocale();
  reg.departments.record = record(sample());
  ready();
  readDepartments();
  EXPECT_EQ(price(0)->text(), "12,34");
  EXPECT_EQ(price(1)->text(), "12,5");
  price(0)->setText("0,29");
  price(1)->setText("7.5");  // a plain number with the point is taken too
  sent();
  click("btnSTWrite");
  const QByteArray frame = sent();
  ASSERT_EQ(frame.size(), 244);
  // The counts of departments 0 and 1 lie side by side: 0,29 gives 29, or 0x1d, and 7.5 gives 750,
  // or 0x2ee, sent as ee 02 00 00.
  EXPECT_EQ(frame.mid(3 + 190, 8), hex("1d000000" "ee020000"));
}

TEST_F(Departments, TaxIndexWithoutALetterSelectsNothingAndRefusesTheWrite) {
  std::array<Stored, 10> rows = sample();
  // 9 is the first index past the last letter and 0xFF the largest a byte can hold. Both show as
  // no selection, index -1, and block the write until letters are chosen.
  rows[4].tax = 9;
  rows[6].tax = 0xFF;
  reg.departments.record = record(rows);
  ready();
  readDepartments();
  EXPECT_EQ(tax(4)->currentIndex(), -1);
  EXPECT_EQ(tax(6)->currentIndex(), -1);
  EXPECT_EQ(tax(5)->currentIndex(), 2);
  click("btnSTWrite");
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
  // Once letters are chosen the write goes out.
  tax(4)->setCurrentIndex(1);
  tax(6)->setCurrentIndex(2);
  click("btnSTWrite");
  const QByteArray frame = sent();
  ASSERT_EQ(frame.size(), 244);
  EXPECT_EQ(frame.at(3 + 234), 1);
  EXPECT_EQ(frame.at(3 + 236), 2);
}

// The answer's length is not checked: what the register did not send reads
// as zero.
TEST_F(Departments, ShortAnswerFillsTheRestWithZero) {
  ready();
  // Prices start at "9" so that the "0" expected later can only come from the short answer.
  for (int d = 0; d < 10; ++d) price(d)->setText("9");
  // No button was clicked for this answer; the test puts it on the register's end of the line
  // itself. Its 21 bytes hold "AB" with zeros up to 19, then "CD" at the start of the second name,
  // and stop there. The explicit length keeps the embedded zeros from ending the text.
  regEnd.write(frameBytes(0xA0, QByteArray("AB\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0CD", 21)));
  ASSERT_TRUE(waitFor([&] { return ownEnabled("btnSTWrite"); }));
  settle();
  EXPECT_EQ(name(0)->text(), "AB");
  EXPECT_EQ(name(1)->text(), "CD");
  EXPECT_EQ(name(2)->text(), "");
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(price(d)->text(), "0") << d;
    EXPECT_EQ(tax(d)->currentIndex(), 0) << d;
  }
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_EQ(form->engine().snapshot().RxCount, 0);
}

TEST_F(Departments, OutsideServiceModeReadSaysSoAndWriteDoesNothing) {
  openPort();
  sent();
  // The handlers are called directly because the group is disabled until an identity read, and a
  // disabled button ignores clicks. The read explains itself with a message; the write adds none,
  // so the count stays at one.
  form->departments().btnSTReadClick();
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text, text::NotInServiceMode);
  form->departments().btnSTWriteClick();
  EXPECT_TRUE(sent().isEmpty());
  EXPECT_EQ(messenger.messages.size(), 1);
  EXPECT_TRUE(status().isEmpty());
}

TEST_F(Departments, UnansweredReadKeepsTheFields) {
  ready();
  name(2)->setText("KEEP");
  {
    SimLinkOptions o;
    o.dropAnswers = 100;
    link.setOptions(o);
  }
  click("btnSTRead");
  settle();
  // Each tick acts as one time-out: three resend the request, which with the first makes four
  // frames, and the fourth tick gives up.
  for (int i = 0; i < 3; ++i) form->engine().TimerTimer();
  EXPECT_EQ(sent(), hex("5fa0000d 5fa0000d 5fa0000d 5fa0000d"));
  form->engine().TimerTimer();
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::NoResponse);
  EXPECT_EQ(name(2)->text(), "KEEP");
  EXPECT_FALSE(ownEnabled("btnSTWrite"));
}

TEST_F(Departments, CablePulledDuringTheReadLeavesTheFieldsAndTheWindowWorking) {
  ready();
  name(0)->setText("KEEP");
  {
    SimLinkOptions o;
    o.closeAfterFrames = 1;
    link.resetCounters();
    link.setOptions(o);
  }
  click("btnSTRead");
  ASSERT_TRUE(waitFor([&] { return !tool.isOpen(); }));
  settle();
  EXPECT_EQ(name(0)->text(), "KEEP");
  ASSERT_FALSE(messenger.messages.isEmpty());
  EXPECT_EQ(messenger.messages.last().title, text::TitleError);
  // A write on the closed line reports the port's failure and sends nothing.
  name(0)->setText("AB");
  // Every row is made valid so that the write passes the field checks and gets as far as the
  // closed port. The button is enabled by hand because no read succeeded to enable it.
  for (int d = 0; d < 10; ++d) price(d)->setText("1");
  for (int d = 1; d < 10; ++d) name(d)->setText("CD");
  get<QPushButton>("btnSTWrite")->setEnabled(true);
  click("btnSTWrite");
  EXPECT_TRUE(messenger.messages.last().text.startsWith("WriteFile function failed"));
  EXPECT_EQ(name(0)->text(), "AB");
}

}  // namespace

namespace {

// Without a test's port the "DEMO" entry serves the departments.
TEST(DemoWindow, DepartmentsReadWrittenAndReadBack) {
  orvo::testing::DemoWindow demo;
  TMainForm& form = *demo.form;
  auto& messenger = demo.messenger;
  auto pump = [&] { demo.pump(); };
  ASSERT_TRUE(form.findChild<QWidget*>("gbStands")->isEnabled());
  DepartmentsPanel& panel = form.departments();
  panel.btnSTRead->click();
  pump();
  EXPECT_EQ(panel.names[3]->text(), QString::fromUtf8("ОДЕЉЕЊЕ 3"));
  panel.names[3]->setText("KAFA");
  panel.prices[3]->setText("150.5");
  panel.taxLists[3]->setCurrentIndex(4);
  panel.btnSTWrite->click();
  pump();
  // Cleared so that the texts checked below must come from the second read.
  panel.names[3]->clear();
  panel.prices[3]->clear();
  panel.btnSTRead->click();
  pump();
  EXPECT_EQ(panel.names[3]->text(), "KAFA");
  EXPECT_EQ(panel.prices[3]->text(), "150.5");
  EXPECT_EQ(panel.taxLists[3]->currentIndex(), 4);
  EXPECT_TRUE(messenger.messages.isEmpty());
}

}  // namespace
