// Receipt messages through the real window against the simulated register.

#include "demowindow.h"
#include "link/frame.h"
#include "link/texttable.h"
#include "params/receiptmessages.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <vector>

using namespace orvo;

namespace {

// The index ties everything together: entry i here, entry i of kChecks, element i of MessageLines
// and the 19-byte text field at offset 19 * i of the record are one line, so both arrays must keep
// this order.
const char* const kEdits[] = {"edtFTop", "edtSTop", "edtFBottom", "edtSBottom"};
const char* const kChecks[] = {"chbFTop", "chbSTop", "chbFBottom", "chbSBottom"};

class Messages : public orvo::testing::WindowTest {
 public:
  QLineEdit* edit(int i) { return get<QLineEdit>(kEdits[i]); }
  QCheckBox* check(int i) { return get<QCheckBox>(kChecks[i]); }
  // What the group shows: each line's text and flag.
  MessageLines shown() {
    MessageLines out;
    for (int i = 0; i < kMessageLines; ++i) out[i] = {edit(i)->text(), check(i)->isChecked()};
    return out;
  }
  // Sets the widgets directly, as the tool would, so neither typing nor its input checks come into
  // it; a test can therefore put in text that the keyboard would not.
  void show(const MessageLines& lines) {
    for (int i = 0; i < kMessageLines; ++i) {
      check(i)->setChecked(lines[i].printed);
      edit(i)->setText(lines[i].text);
    }
  }
  // Every box is enabled exactly when its check box is checked.
  void expectInvariant() {
    for (int i = 0; i < kMessageLines; ++i)
      EXPECT_EQ(ownEnabled(kEdits[i]), check(i)->isChecked()) << kEdits[i];
  }
  // Needs service mode. The first sent() drops earlier output, so the comparison covers this click
  // alone. The wait ends once the answer has been consumed and no request is pending. A failed
  // ASSERT leaves only this helper, and the calling test goes on.
  void read() {
    sent();
    click("btnReadCliche");
    EXPECT_EQ(sent().toHex(), "5f40000d");
    ASSERT_TRUE(waitFor([&] { return form->engine().snapshot().RxCount == 0 && !form->engine().snapshot().RequestPending; }));
    settle();
  }
  QString status() { return get<QLabel>("Status")->text(); }
  int progress() { return get<QProgressBar>("PBar")->value(); }
};

// Builds the 80-byte record: four text fields of 19 bytes at 0, 19, 38 and 57, then four flag
// bytes at 76. Each replace overwrites as many bytes as it brings, so the length stays 80 and
// whatever is not named stays zero.
QByteArray record(std::vector<std::pair<int, QByteArray>> fields) {
  QByteArray p(80, '\0');
  for (const auto& [at, bytes] : fields) p.replace(at, bytes.size(), bytes);
  return p;
}

TEST_F(Messages, StartUpLeavesAllLinesUncheckedAndDisabled) {
  for (int i = 0; i < kMessageLines; ++i) {
    EXPECT_FALSE(check(i)->isChecked()) << i;
    EXPECT_FALSE(ownEnabled(kEdits[i])) << i;
  }
  namespace c = text::caption;
  const std::pair<const char*, QString> captions[] = {
      {"lblFTop", c::Line1}, {"lblSTop", c::Line2}, {"lblFBottom", c::Line3}, {"lblSBottom", c::Line4},
      {"chbFTopLabel", c::Line1Check}, {"chbSTopLabel", c::Line2Check},
      {"chbFBottomLabel", c::Line3Check}, {"chbSBottomLabel", c::Line4Check}};
  for (const auto& [name, expected] : captions) EXPECT_EQ(get<QLabel>(name)->text(), expected) << name;
  EXPECT_EQ(get<QPushButton>("btnReadCliche")->text(), c::ReadButton);
  EXPECT_EQ(get<QPushButton>("btnWriteCliche")->text(), c::WriteButton);
}

TEST_F(Messages, CheckBoxesDriveTheirBoxes) {
  for (int i = 0; i < kMessageLines; ++i) {
    check(i)->click();
    expectInvariant();
    EXPECT_TRUE(ownEnabled(kEdits[i]));
  }
  check(1)->click();
  // In Qt setChecked emits toggled but not clicked, so the enabling must not hang on the click
  // signal; box 1 above covers the click and box 3 this path.
  check(3)->setChecked(false);  // a change made by the tool runs the handler too
  expectInvariant();
  EXPECT_FALSE(ownEnabled("edtSTop"));
  EXPECT_FALSE(ownEnabled("edtSBottom"));
  EXPECT_TRUE(ownEnabled("edtFTop"));
}

// A line that is not printed must look disabled: its text is not drawn in
// the blue of an editable field.
TEST_F(Messages, DisabledLineLooksDisabled) {
  // Counts strongly blue pixels: blue above 150 with red and green both below 100. The comparison
  // adds 0 or 1 to n for each pixel.
  auto bluePixels = [](QWidget* w) {
    const QImage shot = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        n += c.blue() > 150 && c.red() < 100 && c.green() < 100;
      }
    return n;
  };
  check(0)->setChecked(true);
  for (int i : {0, 1}) edit(i)->setText("ABCDEF");
  settle();
  ASSERT_TRUE(ownEnabled("edtFTop"));
  ASSERT_FALSE(ownEnabled("edtSTop"));
  // Both boxes hold the same text. Finding blue in the enabled one proves that the count can see
  // the text colour, without which the zero for the disabled one would mean nothing.
  EXPECT_GT(bluePixels(edit(0)), 0);
  EXPECT_EQ(bluePixels(edit(1)), 0);
}

TEST_F(Messages, ReadShowsTheRegisterWriteSendsTheRecordReadBackEqual) {
  // Flags CC 33 CC 00: lines 1 and 3 on, 2 and 4 off.
  reg.messages.record = record({{0, "ONE"}, {19, "TWO"}, {38, "\xD2\xD0\xC8"}, {57, QByteArray(18, 'F') + 'X'},
                                {76, QByteArray("\xCC\x33\xCC\x00", 4)}});
  enterServiceMode();
  // Writing stays disabled until a read has succeeded, and the wait below uses that change as the
  // sign that the answer was taken in.
  EXPECT_FALSE(ownEnabled("btnWriteCliche"));
  check(1)->setChecked(true);  // a line that the answer turns off
  sent();
  click("btnReadCliche");
  EXPECT_EQ(sent().toHex(), "5f40000d");
  EXPECT_EQ(status(), text::Reading);
  ASSERT_TRUE(waitFor([&] { return ownEnabled("btnWriteCliche"); }));
  const MessageLines expected = {{{"ONE", true}, {"TWO", false}, {QString::fromUtf8("ТРИ"), true},
                                  {QString(18, 'F'), false}}};
  EXPECT_EQ(shown(), expected);
  expectInvariant();
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_EQ(progress(), 0);
  EXPECT_FALSE(form->engine().snapshot().timerActive);

  // The same answer again leaves every check box as it was: the boxes keep matching.
  read();
  EXPECT_EQ(shown(), expected);
  expectInvariant();

  const MessageLines changed = {{{"AB", false}, {"", true}, {QString::fromUtf8("ЂЖJ"), false}, {"L4", true}}};
  show(changed);
  click("btnWriteCliche");
  EXPECT_EQ(sent().toHex(' '), frameBytes(0x45, record({{0, "AB"}, {38, "\x80\xC6J"}, {57, "L4"},
                                                         {76, "\x33\xCC\x33\xCC"}})).toHex(' '));
  // Checked without waiting: a write expects no answer, so straight after the click nothing is
  // pending and the status is already back.
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_EQ(progress(), 0);
  EXPECT_TRUE(ownEnabled("btnWriteCliche"));
  EXPECT_FALSE(form->engine().snapshot().RequestPending);
  EXPECT_TRUE(messenger.messages.isEmpty());

  // Overwrites the lines first, so that the match after the read can come only from what the
  // register stored.
  show({});
  read();
  EXPECT_EQ(shown(), changed);
  expectInvariant();
}

TEST_F(Messages, WriteSendsExactlyTheLinesOrRefuses) {
  struct Case {
    MessageLines lines;
    // A refused case is one with a line end in its text or a character that Windows-1251 lacks,
    // such as Ω, even when the other lines are valid.
    std::vector<std::pair<int, QByteArray>> fields;  // empty: refused
  };
  const std::vector<Case> cases = {
      // AB on line 1, flags on, off, off, off: 5F 45 50, 41 42, 74 zeros, CC 33 33 33, 0D.
      {{{{"AB", true}, {"", false}, {"", false}, {"", false}}}, {{0, "AB"}, {76, "\xCC\x33\x33\x33"}}},
      // All unchecked: the disabled boxes' texts still go out.
      {{{{"T1", false}, {"T2", false}, {"T3", false}, {"T4", false}}},
       {{0, "T1"}, {19, "T2"}, {38, "T3"}, {57, "T4"}, {76, "\x33\x33\x33\x33"}}},
      // 18 characters fill offsets 0-17 and leave 18 zero.
      {{{{QString(18, 'Q'), true}, {"", true}, {"", true}, {"", true}}},
       {{0, QByteArray(18, 'Q')}, {76, "\xCC\xCC\xCC\xCC"}}},
      // Put into a box past its validator: a line end never goes out.
      {{{{"OK", true}, {"TWO\r\n", true}, {"", false}, {"", false}}}, {}},
      {{{{"", false}, {"", false}, {"", false}, {QString::fromUtf8("Ω"), true}}}, {}},
  };
  enterServiceMode();
  // Enables the write button, which the clicks below need.
  read();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0].text.toStdString() + "|" + c.lines[1].text.toStdString());
    messenger.messages.clear();
    show(c.lines);
    click("btnWriteCliche");
    settle();
    if (c.fields.empty()) {
      EXPECT_TRUE(sent().isEmpty());
      ASSERT_EQ(messenger.messages.size(), 1);
      EXPECT_EQ(messenger.messages[0].title, text::TitleError);
      EXPECT_EQ(messenger.messages[0].text, text::DataError);
      // A refusal must also leave no frame in the transmit buffer that a later time-out could send
      // again.
      EXPECT_EQ(retransmitLength(form->engine().snapshot().TxBuffer), 0);
    } else {
      const QByteArray frame = sent();
      // Three leading bytes (5F, the code 45, the length 50 hex = 80), 80 record bytes and the
      // closing 0D make 84, however short the texts are.
      EXPECT_EQ(frame.size(), 84);
      EXPECT_EQ(frame.toHex(' '), frameBytes(0x45, record(c.fields)).toHex(' '));
      EXPECT_TRUE(messenger.messages.isEmpty());
    }
    // The lines stay as entered after a refusal too, so the user can correct them.
    EXPECT_EQ(shown(), c.lines);
    expectInvariant();
    EXPECT_EQ(status(), text::InServiceMode);
    EXPECT_EQ(progress(), 0);
  }
  // The register keeps the last accepted write.
  EXPECT_EQ(decodeMessages(reg.messages.record)[0].text, QString(18, 'Q'));
}

TEST_F(Messages, ReadOutsideServiceModeSendsNothing) {
  openPort();
  // Forced on, because a disabled button ignores click() and the handlers' own check of the mode
  // would never run.
  get<QPushButton>("btnReadCliche")->setEnabled(true);
  get<QPushButton>("btnWriteCliche")->setEnabled(true);
  sent();
  click("btnReadCliche");
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text, text::NotInServiceMode);
  click("btnWriteCliche");
  EXPECT_TRUE(sent().isEmpty());
  // Still one message: outside service mode the read reports the error, while the write does
  // nothing and shows no dialog.
  EXPECT_EQ(messenger.messages.size(), 1);
}

TEST_F(Messages, UnansweredReadIsResentThenGivenUp) {
  enterServiceMode();
  SimLinkOptions o;
  // Four lost answers cover the first request and its three resends, so the read never succeeds.
  o.dropAnswers = 4;
  link.setOptions(o);
  link.resetCounters();
  const MessageLines before = {{{"A", true}, {"B", false}, {"C", false}, {"D", true}}};
  show(before);
  sent();
  click("btnReadCliche");
  EXPECT_EQ(sent().toHex(), "5f40000d");
  for (int resend = 0; resend < 3; ++resend) {
    settle();
    // Calls the time-out handler directly instead of waiting for the timer to run out.
    form->engine().TimerTimer();
    EXPECT_EQ(sent().toHex(), "5f40000d") << resend;
  }
  settle();
  // The fourth time-out gives up: no further frame, one message, the lines untouched and, as no
  // read has succeeded, writing still disabled.
  form->engine().TimerTimer();
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::NoResponse);
  EXPECT_EQ(shown(), before);
  expectInvariant();
  EXPECT_FALSE(ownEnabled("btnWriteCliche"));
}

// A pulled cable during a write brings the port's message and changes no line.
TEST_F(Messages, PulledCableDuringAWrite) {
  enterServiceMode();
  read();
  const MessageLines before = shown();
  regEnd.pullCable();
  settle();
  // Drops whatever the pull itself may have reported, so the single message counted below belongs
  // to the write.
  messenger.messages.clear();
  click("btnWriteCliche");
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_TRUE(messenger.messages[0].text.startsWith("WriteFile function failed"));
  EXPECT_EQ(shown(), before);
  expectInvariant();
}

TEST_F(Messages, BoxesTakeEighteenWindows1251Characters) {
  for (int i = 0; i < kMessageLines; ++i) {
    // A disabled box would ignore the key events.
    check(i)->setChecked(true);
    for (const QChar ch : QString::fromUtf8("ΩЂ") + QString(20, '2')) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(edit(i), &key);
    }
    // Of the 22 keys sent, Ω is refused, Ђ and seventeen 2s fill the 18 places, and the last three
    // 2s are dropped.
    EXPECT_EQ(edit(i)->text(), QString::fromUtf8("Ђ") + QString(17, '2')) << i;
  }
}

// "DEMO" serves the receipt messages: read, write and read back.
TEST(MessagesDemo, ReadWriteReadBack) {
  orvo::testing::DemoWindow demo(false);
  TMainForm& form = *demo.form;
  auto& messenger = demo.messenger;
  auto pump = [&] { demo.pump(); };
  ASSERT_TRUE(form.registerState().serviceModeActive);
  auto* line2 = form.findChild<QLineEdit*>("edtSTop");
  auto* flag2 = form.findChild<QCheckBox*>("chbSTop");
  form.findChild<QPushButton*>("btnReadCliche")->click();
  pump();
  EXPECT_EQ(form.findChild<QLineEdit*>("edtFTop")->text(), QString::fromUtf8("ДОБРО ДОШЛИ"));
  EXPECT_FALSE(flag2->isChecked());
  flag2->setChecked(true);
  line2->setText(QString::fromUtf8("ПИБ 100"));
  form.findChild<QPushButton*>("btnWriteCliche")->click();
  pump();
  // Undoes both changes in the window, so the text and flag checked at the end must come from the
  // demo's stored record.
  flag2->setChecked(false);
  line2->clear();
  form.findChild<QPushButton*>("btnReadCliche")->click();
  pump();
  EXPECT_TRUE(flag2->isChecked());
  EXPECT_TRUE(line2->isEnabled());
  EXPECT_EQ(line2->text(), QString::fromUtf8("ПИБ 100"));
  EXPECT_TRUE(messenger.messages.isEmpty());
}

}  // namespace
