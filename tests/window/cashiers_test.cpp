// The cashier group through the real window against the simulated register:
// the 17-entry read chain, the acknowledgement-driven write chain, their
// checks and their ends.

#include "demowindow.h"
#include "link/frame.h"
#include "link/texttable.h"
#include "params/cashiers.h"
#include "ui/cashierspanel.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

// fromHex() skips characters that are not hex digits, so expected frames may be written in
// separate pieces. In these tests a frame is 5F, an opcode, the payload length, the payload and a
// closing 0D.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// The payload is the entry index alone, so entry 3 is asked for with 5F 90 01 03 0D. The view
// points at the local index byte, which lives until frameBytes() has built its result.
QByteArray readRequest(int k) {
  const char index = char(k);
  return frameBytes(0x90, QByteArrayView(&index, 1));
}

// Each test drives the panel through clicks or direct handler calls, moves the link on with
// settle(), and then compares the bytes taken by sent() with the fields, the dialogs and the
// simulated register. Entries are numbered as on the line: 0 holds the administrator and service
// passwords, 1 to 16 the cashiers.
class Cashiers : public WindowTest {
 public:
  // In service mode with the identity read, so the cashier group is usable.
  void ready() {
    enterServiceMode();
    click("btnRead");
    // A failed ASSERT leaves only this helper, not the test that called it. The final sent() and
    // the clearing of messages drop the traffic and dialogs of the preparation, so a test counts
    // only its own.
    ASSERT_TRUE(waitFor([&] { return get("gbOperators")->isEnabled(); }));
    settle();
    sent();
    messenger.messages.clear();
  }
  // Ready, and the register's cashiers read, which enables the write.
  void readAll() {
    ready();
    click("btnORead");
    // Running the chain to its end also takes its 17 requests out of sent(), so a later write is
    // measured alone.
    sentUntilQuiet();
    ASSERT_TRUE(ownEnabled("btnOWrite"));
  }
  CashiersPanel& panel() { return form->cashiers(); }
  // Takes the line's numbering, 1 to 16, and turns it into the array's 0 to 15. Entry 0 has no
  // name field, and k = 0 would wrap to a huge index.
  QLineEdit* name(int k) { return panel().edtOp[size_t(k - 1)]; }
  QLineEdit* password(int k) { return panel().edtOPass[size_t(k - 1)]; }
  // Everything the tool writes until the line stays quiet.
  QByteArray sentUntilQuiet() {
    QByteArray all;
    int quiet = 0;
    // Each exchange needs the register's answer before the next frame is written, so one empty
    // pass does not prove the chain has ended. Five empty passes in a row are required, and any
    // output starts the count again. There is no limit on passes: a tool that kept sending would
    // keep the loop running.
    while (quiet < 5) {
      settle();
      const QByteArray more = sent();
      quiet = more.isEmpty() ? quiet + 1 : 0;
      all += more;
    }
    return all;
  }
  // Gives 34 strings in a fixed order, a name and password for each cashier and then the two
  // special passwords, so two states of the whole group can be compared at once.
  QStringList fieldTexts() {
    QStringList out;
    for (int k = 1; k <= kCashierCount; ++k) out << name(k)->text() << password(k)->text();
    out << panel().edtAdminPass->text() << panel().edtServicePass->text();
    return out;
  }
  // A chain must end in this state whether it succeeded or was cancelled: the status back at
  // service mode, the bar at zero, and no request or timer left that could resend an old frame.
  void expectIdleAfterChain() {
    EXPECT_EQ(get<QLabel>("Status")->text(), text::InServiceMode);
    EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
    EXPECT_FALSE(form->engine().snapshot().RequestPending);
    EXPECT_FALSE(form->engine().snapshot().timerActive);
  }
  // Every entry filled here passes the checks, so a test can spoil a single field and know what
  // caused the refusal. The passwords run from 20001 to 20016.
  void fill() {
    for (int k = 1; k <= kCashierCount; ++k) {
      name(k)->setText(QStringLiteral("Касир бр. %1").arg(k));
      password(k)->setText(QString::number(20000 + k));
    }
    // Cashier 5 is set after the loop so that it replaces the general values. Its short name and
    // full eight-digit password give the exact bytes compared in the write test.
    name(5)->setText(QStringLiteral("Пера"));
    password(5)->setText("87654321");
    panel().edtAdminPass->setText("1111");
    panel().edtServicePass->setText("22222222");
  }
};

TEST_F(Cashiers, ReadChainFillsEveryEntryInSeventeenExchanges) {
  reg.cashiers.entries[3] = *encodeCashierEntry(3, "ABC", "1234");
  QByteArray admin = *encodeAdminEntry("12345678", "4321");
  // Bytes 1 to 23 of entry 0 lie between the index and the passwords at 24 and 28. Filling them
  // with letters shows that the read takes the passwords by position and ignores the rest.
  admin.replace(1, 23, QByteArray(23, 'J'));  // not used in entry 0
  reg.cashiers.entries[0] = admin;
  ready();
  link.resetCounters();
  click("btnORead");
  EXPECT_EQ(get<QLabel>("Status")->text(), text::Reading);
  const QByteArray requests = sentUntilQuiet();
  // The order matters as well as the count: the loop runs from 0 to 16, so the administrator entry
  // is asked for first and 17 requests are expected.
  QByteArray expected;
  for (int k = 0; k <= kCashierCount; ++k) expected += readRequest(k);
  EXPECT_EQ(requests, expected);
  EXPECT_EQ(link.framesReceived(), 17);

  EXPECT_EQ(name(3)->text(), "ABC");
  EXPECT_EQ(password(3)->text(), "1234");
  // Entries the test did not set show the simulated register's own contents, such as 1016 for
  // cashier 16.
  EXPECT_EQ(name(1)->text(), QStringLiteral("Касир 1"));
  EXPECT_EQ(password(16)->text(), "1016");
  EXPECT_EQ(panel().edtAdminPass->text(), "12345678");
  EXPECT_EQ(panel().edtServicePass->text(), "4321");
  EXPECT_TRUE(ownEnabled("btnOWrite"));
  EXPECT_TRUE(messenger.messages.isEmpty());
  expectIdleAfterChain();
}

TEST_F(Cashiers, PasswordsHiddenUnlessAsked) {
  ready();
  click("btnORead");
  sentUntilQuiet();
  // The masking check below needs text in the fields, because contains() is true for an empty
  // string.
  ASSERT_EQ(password(1)->text(), "1001");
  QList<QLineEdit*> fields(panel().edtOPass.begin(), panel().edtOPass.end());
  fields << panel().edtAdminPass << panel().edtServicePass;
  auto* toggle = get<QCheckBox>("chbShowPasswords");
  EXPECT_EQ(toggle->text(), QStringLiteral("Прикажи лозинке"));
  EXPECT_FALSE(toggle->isChecked());
  for (QLineEdit* f : fields) {
    EXPECT_EQ(f->echoMode(), QLineEdit::Password) << f->objectName().toStdString();
    // displayText() is what the user sees and text() is what would be sent. Comparing them shows
    // that masking changes only the display.
    EXPECT_FALSE(f->displayText().contains(f->text())) << f->objectName().toStdString();
  }
  toggle->click();
  for (QLineEdit* f : fields) EXPECT_EQ(f->displayText(), f->text()) << f->objectName().toStdString();
  toggle->click();
  for (QLineEdit* f : fields) EXPECT_EQ(f->echoMode(), QLineEdit::Password) << f->objectName().toStdString();
  // Names are no secret.
  EXPECT_EQ(name(1)->echoMode(), QLineEdit::Normal);
}

TEST_F(Cashiers, WriteChainSendsEachEntryOnceAndReadsBackEqual) {
  ready();
  fill();
  ASSERT_FALSE(ownEnabled("btnOWrite"));  // no read yet: the handler is called directly
  link.resetCounters();
  panel().btnOWriteClick();
  const QByteArray frames = sentUntilQuiet();
  // 17 entries of 36 bytes make 612. The slices below rely on this length, so a wrong size ends
  // the test here.
  ASSERT_EQ(frames.size(), 17 * 36);
  // Entry 0: only the two passwords, at 24 and 28.
  EXPECT_EQ(frames.left(36), hex("5f952000") + QByteArray(23, '\0') + hex("1111ffff222222220d"));
  // Cashier 5, as it goes on the line.
  EXPECT_EQ(frames.mid(5 * 36, 36),
            hex("5f952005cfe5f0e0") + QByteArray(15, '\0') + hex("87654321") + QByteArray(8, '\0') + hex("0d"));
  for (int k = 0; k <= kCashierCount; ++k) {
    EXPECT_EQ(frames.mid(36 * k, 4), hex("5f9520") + char(k)) << k;
    EXPECT_EQ(frames.at(36 * k + 35), '\x0d') << k;
  }
  EXPECT_TRUE(messenger.messages.isEmpty());
  EXPECT_TRUE(ownEnabled("btnOWrite"));  // building entry 16 enables it
  expectIdleAfterChain();
  EXPECT_EQ(reg.cashiers.entry(5).name, QStringLiteral("Пера"));
  EXPECT_EQ(reg.cashiers.entry(0).servicePassword, "22222222");

  // The texts are kept before startup() and the second read, so the comparison covers the whole
  // way through encoding, the register and decoding. The F filling of 1111, for one, must be gone
  // again.
  const QStringList written = fieldTexts();
  panel().startup();
  click("btnORead");
  sentUntilQuiet();
  EXPECT_EQ(fieldTexts(), written);
}

TEST_F(Cashiers, BadAdministratorOrServicePasswordSendsNothing) {
  readAll();
  fill();
  // Each pair has one wrong half: an administrator password that is too short, holds a letter or
  // is empty, then a service password with a letter or too short. Both belong to entry 0, the
  // first to be sent, so nothing may go out.
  const std::pair<QString, QString> cases[] = {
      {"123", "22222222"}, {"12a4", "22222222"}, {"", "22222222"}, {"1111", "2222222x"}, {"1111", "222"}};
  for (const auto& [admin, service] : cases) {
    messenger.messages.clear();
    panel().edtAdminPass->setText(admin);
    panel().edtServicePass->setText(service);
    click("btnOWrite");
    EXPECT_TRUE(sentUntilQuiet().isEmpty()) << admin.toStdString();
    ASSERT_EQ(messenger.messages.size(), 1) << admin.toStdString();
    EXPECT_EQ(messenger.messages[0].title, text::TitleError);
    EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
    // The transmit buffer must be all zeros, so a refused entry leaves no partly built frame
    // behind.
    for (std::uint8_t b : form->engine().snapshot().TxBuffer) ASSERT_EQ(b, 0);
    EXPECT_EQ(panel().edtAdminPass->text(), admin);  // the fields are unchanged
    expectIdleAfterChain();
  }
}

// An invalid cashier ends the chain when its turn comes: the entries before
// it have gone out, nothing after it does.
TEST_F(Cashiers, InvalidCashierEndsTheWriteAtItsTurn) {
  struct Case {
    int k;
    QString name, password;
  };
  // The cases cover a one-letter name, an empty name, a short password, a password of letters and
  // a line break inside a name. Cashiers 1 and 16 test both ends of the chain. setText() does not
  // refuse text because of a validator, so such values can reach the write.
  const Case cases[] = {{5, "P", "1234"}, {1, "", "1234"}, {9, "Девети", "12"},
                        {16, "Последњи", "abcd"}, {12, "A\nB", "1234"}};
  readAll();
  for (const Case& c : cases) {
    // Filling again repairs the entry spoiled by the previous case, which would otherwise end this
    // chain too early or for the wrong reason.
    fill();
    name(c.k)->setText(c.name);
    password(c.k)->setText(c.password);
    const QStringList before = fieldTexts();
    messenger.messages.clear();
    click("btnOWrite");
    const QByteArray frames = sentUntilQuiet();
    // Entries 0 to k - 1 make k frames. For cashier 5 that is 180 bytes, and the last frame
    // carries index 4.
    EXPECT_EQ(frames.size(), 36 * c.k) << c.k;
    EXPECT_EQ(frames.right(36).mid(3, 1), QByteArray(1, char(c.k - 1))) << c.k;
    ASSERT_EQ(messenger.messages.size(), 1) << c.k;
    EXPECT_EQ(messenger.messages[0].title, text::TitleError);
    EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
    for (std::uint8_t b : form->engine().snapshot().TxBuffer) ASSERT_EQ(b, 0);
    EXPECT_EQ(fieldTexts(), before);
    expectIdleAfterChain();
  }
}

// An acknowledgement asking for entry 0 again or for one past 16 names
// nothing to send: the chain ends there.
TEST_F(Cashiers, AcknowledgementOutsideTheCashiersEndsTheWrite) {
  readAll();
  fill();
  // The answer to entry 0 is made to name these values: 0 repeats the entry just sent, 17 is the
  // first past the cashiers, and 255 is the largest a byte can hold.
  for (int asked : {0, 17, 18, 255}) {
    reg.cashiers.askFor = asked;
    messenger.messages.clear();
    click("btnOWrite");
    const QByteArray frames = sentUntilQuiet();
    EXPECT_EQ(frames.size(), 36) << asked;  // entry 0 only, no placeholder entry
    EXPECT_EQ(frames.mid(3, 1), QByteArray(1, '\0')) << asked;
    ASSERT_EQ(messenger.messages.size(), 1) << asked;
    EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
    for (std::uint8_t b : form->engine().snapshot().TxBuffer) ASSERT_EQ(b, 0);
    expectIdleAfterChain();
  }
}

// Answers the tool did not ask for: each is taken by its own index.
TEST_F(Cashiers, ReadAnswersByTheirIndex) {
  ready();
  SimLinkOptions quiet;  // only the answers below reach the tool
  // The number is far above what the test can use up, so the register's own answers stay off the
  // line and those written through regEnd are the only ones.
  quiet.dropAnswers = 1 << 30;
  link.setOptions(quiet);
  link.resetCounters();

  regEnd.write(frameBytes(0x90, *encodeCashierEntry(2, "Други", "2222")));
  settle();
  EXPECT_EQ(name(2)->text(), QStringLiteral("Други"));
  // The next request follows the index of the answer, not a count kept by the tool: after entry 2
  // it asks for 3, though 0 and 1 were not read.
  EXPECT_EQ(sent(), readRequest(3));

  // Entry 16 is the last: stored, nothing more asked.
  regEnd.write(frameBytes(0x90, *encodeCashierEntry(16, "LAST", "16161616")));
  settle();
  EXPECT_EQ(name(16)->text(), "LAST");
  EXPECT_EQ(password(16)->text(), "16161616");
  EXPECT_TRUE(sent().isEmpty());

  // An index past 16 changes no field and asks for nothing.
  const QStringList before = fieldTexts();
  for (int k : {17, 200}) {
    QByteArray p = *encodeCashierEntry(16, "FAR", "9999");
    // The entry is encoded with the valid index 16 and its first byte is then overwritten, which
    // leaves everything but the index well formed.
    p[0] = char(k);
    regEnd.write(frameBytes(0x90, p));
    settle();
    EXPECT_EQ(fieldTexts(), before) << k;
    EXPECT_TRUE(sent().isEmpty()) << k;
  }
  EXPECT_TRUE(ownEnabled("btnOWrite"));
  EXPECT_TRUE(messenger.messages.isEmpty());
  // The request for entry 3 got no answer of its own, yet nothing may be left armed once the last
  // entry has come.
  expectIdleAfterChain();
}

TEST_F(Cashiers, UnansweredReadResendsThenGivesUpKeepingWhatCame) {
  ready();
  SimLinkOptions quiet;
  quiet.dropAnswers = 1 << 30;
  link.setOptions(quiet);
  click("btnORead");
  EXPECT_EQ(sent(), readRequest(0));
  // The register answers entries 0 to 2, then falls silent.
  regEnd.write(frameBytes(0x90, *encodeAdminEntry("12345678", "87654321")));
  settle();
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(sent(), readRequest(k));
    regEnd.write(frameBytes(0x90, *encodeCashierEntry(k, QStringLiteral("Касир %1").arg(k), "4444")));
    settle();
  }
  EXPECT_EQ(sent(), readRequest(3));
  for (int resend = 0; resend < 3; ++resend) {
    // Calling the timer handler directly stands for a timeout without waiting for one. The first
    // three calls resend the same request, and the fourth gives up with one dialog.
    form->engine().TimerTimer();
    EXPECT_EQ(sent(), readRequest(3)) << resend;
  }
  EXPECT_TRUE(messenger.messages.isEmpty());
  form->engine().TimerTimer();
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::NoResponse);
  EXPECT_TRUE(sent().isEmpty());
  EXPECT_EQ(panel().edtAdminPass->text(), "12345678");
  EXPECT_EQ(name(2)->text(), QStringLiteral("Касир 2"));
  // Entry 3 was asked for but not answered, so its field stays empty while the entries before it
  // keep what they received.
  EXPECT_EQ(name(3)->text(), "");
}

TEST_F(Cashiers, CablePulledMidWriteStopsTheChain) {
  readAll();
  fill();
  link.resetCounters();
  SimLinkOptions o;
  o.closeAfterFrames = 6;  // entry 5 never reaches the register
  link.setOptions(o);
  const QStringList before = fieldTexts();
  click("btnOWrite");
  // The write is under way when the link closes, so the test waits for the tool's port to notice
  // before it counts anything.
  ASSERT_TRUE(waitFor([&] { return !tool.isOpen(); }));
  settle();
  // The tool wrote entries 0 to 5, six frames, but the register stored only up to 4.
  EXPECT_EQ(sent().size(), 6 * 36);
  EXPECT_EQ(reg.cashiers.entry(4).name, QStringLiteral("Касир бр. 4"));
  EXPECT_EQ(reg.cashiers.entry(5).name, QStringLiteral("Касир 5"));  // as before
  ASSERT_EQ(messenger.messages.size(), 1);  // the port's own report
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(fieldTexts(), before);
  // A request still pending would be resent on a port that is now closed.
  EXPECT_FALSE(form->engine().snapshot().RequestPending);
}

TEST_F(Cashiers, OutsideServiceMode) {
  openPort();
  panel().btnOReadClick();
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text, text::NotInServiceMode);
  // Both passwords are valid, so the silence of the write comes from the missing service mode and
  // not from the check of entry 0, which would show a dialog.
  panel().edtAdminPass->setText("1234");
  panel().edtServicePass->setText("1234");
  panel().btnOWriteClick();
  EXPECT_EQ(messenger.messages.size(), 1);  // the write says nothing
  EXPECT_TRUE(sentUntilQuiet().isEmpty());
}

TEST_F(Cashiers, LimitedServiceModeReadsAndWritesCashiers) {
  reg.notZeroed = true;
  ready();
  EXPECT_TRUE(ownEnabled("btnORead"));
  // A register that is not zeroed has the write enabled straight after the identity read, while
  // the normal one needs the cashiers read first.
  EXPECT_TRUE(ownEnabled("btnOWrite"));
  fill();
  click("btnOWrite");
  EXPECT_EQ(sentUntilQuiet().size(), 17 * 36);
  EXPECT_TRUE(messenger.messages.isEmpty());
}

TEST_F(Cashiers, GroupPlacementAndCaptions) {
  auto* group = get<QGroupBox>("gbOperators");
  EXPECT_EQ(group->parentWidget(), get("tabOperators"));
  EXPECT_EQ(group->geometry(), QRect(0, 0, 469, 313));
  EXPECT_EQ(group->title(), text::caption::Cashiers);
  const std::pair<const char*, QString> labels[] = {
      {"Label24", QStringLiteral("Бр")},
      {"Label25", QStringLiteral("Име/презиме касира :")},
      {"Label36", QStringLiteral("Лозинке (од 4 до 8 знакова \"0\"-\"9\"):")},
      {"Label26", QStringLiteral("Касира")},
      {"Label37", QStringLiteral("Администратора")},
      {"Label38", QStringLiteral("Сервисна")},
      {"lblOp1", QStringLiteral(" 1. ")}, {"lblOp2", QStringLiteral(" 2.")}, {"lblOp16", QStringLiteral("16.")},
  };
  for (const auto& [n, caption] : labels) EXPECT_EQ(get<QLabel>(n)->text(), caption) << n;
  for (int k = 1; k <= kCashierCount; ++k) {
    auto* e = get<QLineEdit>(QStringLiteral("edtOp%1").arg(k).toLatin1());
    auto* p = get<QLineEdit>(QStringLiteral("edtOPass%1").arg(k).toLatin1());
    ASSERT_TRUE(e && p) << k;
    // A name of 18 characters leaves at least one zero in the 19-byte name space, and eight digits
    // exactly fill a four-byte password.
    EXPECT_EQ(e->maxLength(), 18);
    EXPECT_EQ(p->maxLength(), 8);
    EXPECT_NE(e->validator(), nullptr);
    EXPECT_NE(p->validator(), nullptr);
    EXPECT_TRUE(e->text().isEmpty());
  }
  EXPECT_EQ(get<QLineEdit>("edtAdminPass")->maxLength(), 8);
  EXPECT_EQ(get<QLineEdit>("edtServicePass")->maxLength(), 8);
  EXPECT_EQ(get<QAbstractButton>("btnORead")->text(), text::caption::ReadButton);
  EXPECT_EQ(get<QAbstractButton>("btnOWrite")->text(), text::caption::WriteButton);
}

// Without a test's port the "DEMO" entry serves the cashiers too.
TEST(CashiersDemo, ReadWriteAndReadBack) {
  orvo::testing::DemoWindow demo;
  TMainForm& form = *demo.form;
  auto& messenger = demo.messenger;
  auto pump = [&] { demo.pump(); };
  CashiersPanel& panel = form.cashiers();
  form.findChild<QPushButton*>("btnORead")->click();
  pump();
  // Here the arrays are used directly, so index 15 is cashier 16. It is the last entry read, and
  // its text shows that the chain ran to the end.
  EXPECT_EQ(panel.edtOp[15]->text(), QStringLiteral("Касир 16"));
  EXPECT_EQ(panel.edtOPass[15]->text(), "1016");
  panel.edtOp[7]->setText(QStringLiteral("Осми"));
  panel.edtOPass[7]->setText("8888");
  form.findChild<QPushButton*>("btnOWrite")->click();
  pump();
  panel.startup();
  form.findChild<QPushButton*>("btnORead")->click();
  pump();
  EXPECT_EQ(panel.edtOp[7]->text(), QStringLiteral("Осми"));
  EXPECT_EQ(panel.edtOPass[7]->text(), "8888");
  // The write sends all entries, not just the changed one, so an untouched cashier must come back
  // as it was.
  EXPECT_EQ(panel.edtOp[0]->text(), QStringLiteral("Касир 1"));
  EXPECT_TRUE(messenger.messages.isEmpty());
}

}  // namespace
