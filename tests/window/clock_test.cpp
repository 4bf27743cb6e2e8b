// Date and time through the real window against the simulated register.

#include "demowindow.h"
#include "link/texttable.h"
#include "params/moment.h"
#include "printers.h"
#include "ui/clockpanel.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeEdit>

#include <ctime>

using namespace orvo;

namespace {

// fromHex() skips spaces, so several frames can stand in one string. The clock's frames are often
// split into header, payload and end: 5F 65 05 announces five payload bytes, and 0D closes the
// frame.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// A register moment.
QDateTime at(int y, int mo, int d, int h, int mi, int s = 0) { return wallClock(QDate(y, mo, d), QTime(h, mi, s)); }

class Clock : public orvo::testing::WindowTest {
 public:
  void SetUp() override {
    WindowTest::SetUp();
    reg.clock.standAt(at(2007, 12, 25, 13, 45, 20));
    reg.clock.lowerBound = at(2007, 12, 25, 13, 45);
  }
  // Service mode and the identity read, which enables the group.
  void ready() {
    enterServiceMode();
    click("btnRead");
    ASSERT_TRUE(waitFor([&] { return get("GBTimeDate")->isEnabled(); }));
    settle();
    sent();
  }
  void readClock() {
    click("btnReadDateTime");
    ASSERT_TRUE(waitFor([&] { return ownEnabled("btnWriteDateTime"); }));
    settle();
    sent();
  }
  void answer(const char* payload) {
    regEnd.write(frameBytes(0x60, hex(payload)));
    settle();
  }
  void choose(const QDateTime& moment) {
    date()->setDate(moment.date());
    time()->setTime(moment.time());
  }
  QDateEdit* date() { return get<QDateEdit>("dtpSetDate"); }
  QTimeEdit* time() { return get<QTimeEdit>("dtpSetTime"); }
  QDateTime shown() { return wallClock(date()->date(), time()->time()); }
  QString status() { return get<QLabel>("Status")->text(); }
  QDateTime bound() { return form->registerState().clockLowerBound; }
};

TEST_F(Clock, StartUpCaptionsAndPickers) {
  namespace c = text::caption;
  EXPECT_EQ(get<QGroupBox>("GBTimeDate")->title(), c::ClockGroup);
  EXPECT_EQ(get<QGroupBox>("GBTimeDate")->geometry(), QRect(471, 202, 185, 108));
  EXPECT_EQ(get<QGroupBox>("GBTimeDate")->parentWidget(), get("tabOperators"));
  EXPECT_EQ(get<QLabel>("Label19")->text(), c::Date);
  EXPECT_EQ(get<QLabel>("Label23")->text(), c::Time);
  EXPECT_EQ(get<QPushButton>("btnReadDateTime")->text(), c::ReadButton);
  EXPECT_EQ(get<QPushButton>("btnWriteDateTime")->text(), c::WriteButton);
  EXPECT_EQ(date()->date(), QDate::currentDate());
  // The pickers were set a little before this line runs, so a few seconds of difference are
  // allowed.
  EXPECT_LE(std::abs(time()->time().secsTo(QTime::currentTime())), 5);
  EXPECT_FALSE(get("GBTimeDate")->isEnabled());
  EXPECT_FALSE(form->registerState().clockLowerBound.isValid());
}

TEST_F(Clock, ReadShowsTheClockAndTakesTheBoundWriteSendsTheMomentReadBackIsEqual) {
  ready();
  click("btnReadDateTime");
  // A read request has no payload, hence the zero length byte. It is on the line as soon as the
  // click returns.
  EXPECT_EQ(sent(), hex("5f60000d"));
  EXPECT_EQ(status(), text::Reading);
  ASSERT_TRUE(waitFor([&] { return ownEnabled("btnWriteDateTime"); }));
  settle();
  EXPECT_EQ(shown(), at(2007, 12, 25, 13, 45));  // seconds are not carried
  EXPECT_EQ(bound(), at(2007, 12, 25, 13, 45));
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
  EXPECT_FALSE(form->engine().snapshot().timerActive);
  EXPECT_EQ(form->engine().snapshot().RxCount, 0);
  sent();

  choose(at(2024, 3, 5, 9, 7, 30));
  click("btnWriteDateTime");
  // The payload is day, month, year, hour and minute, each as two decimal digits in a byte: 05 03
  // 24 09 07. The 30 seconds chosen have no place in it.
  EXPECT_EQ(sent(), hex("5f6505" "0503240907" "0d"));
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
  EXPECT_FALSE(form->engine().snapshot().RequestPending);  // sent once, nothing armed
  EXPECT_TRUE(messenger.messages.isEmpty());
  settle();
  EXPECT_EQ(reg.clock.now(), at(2024, 3, 5, 9, 7));

  // Moving the pickers away first means the final comparison can only hold if the read sets them
  // again.
  choose(at(2010, 1, 1, 0, 0));
  readClock();
  EXPECT_EQ(shown(), at(2024, 3, 5, 9, 7));
}

// Moments chosen against the bound the register reported.
struct WriteCase {
  const char* what;
  QDateTime moment;
  const char* frame;  // empty: refused with the data-error dialog
};

class ClockWrite : public Clock, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ClockWrite, SendsOrRefuses) {
  const WriteCase& c = GetParam();
  ready();
  readClock();  // bound 25.12.2007 13:45
  choose(c.moment);
  click("btnWriteDateTime");
  const QByteArray frame = sent();
  // An empty frame string marks a refusal. Accepted cases return inside this branch, so everything
  // after it checks only refused ones.
  if (*c.frame) {
    EXPECT_EQ(frame, hex(c.frame)) << c.what;
    EXPECT_TRUE(messenger.messages.isEmpty()) << c.what;
    EXPECT_EQ(status(), text::InServiceMode);
    return;
  }
  EXPECT_TRUE(frame.isEmpty()) << c.what;
  ASSERT_EQ(messenger.messages.size(), 1) << c.what;
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
  EXPECT_EQ(status(), text::InServiceMode);  // as the read left it
  // A refusal keeps the user's choice in the pickers and leaves the register's clock untouched.
  EXPECT_EQ(shown(), c.moment);
  EXPECT_EQ(reg.clock.now(), at(2007, 12, 25, 13, 45, 20));
}

// A moment must be later than the bound, and equal is refused. Seconds count in that comparison
// though they are not sent: 13:45:01 passes and goes out as 13:45. The year byte holds two digits,
// so 2099 is the last year taken. 2256 is 256 years past 2000, which cut to one byte would look
// like 2000.
INSTANTIATE_TEST_SUITE_P(Window, ClockWrite, ::testing::Values(
    WriteCase{"at the bound", at(2007, 12, 25, 13, 45), ""},
    WriteCase{"before the bound", at(2007, 12, 24, 23, 59, 59), ""},
    WriteCase{"a second after", at(2007, 12, 25, 13, 45, 1), "5f6505" "2512071345" "0d"},
    WriteCase{"a minute after", at(2007, 12, 25, 13, 46), "5f6505" "2512071346" "0d"},
    WriteCase{"last year the byte carries", at(2099, 12, 31, 23, 59), "5f6505" "3112992359" "0d"},
    WriteCase{"past 2099", at(2100, 1, 1, 0, 0), ""},
    WriteCase{"far past 2099", at(2256, 1, 1, 0, 0), ""}));

// Only the not-zeroed register enables the write before a read.
TEST_F(Clock, BeforeAnyReadOrFiscalizationEveryMomentIsTaken) {
  reg.notZeroed = true;
  ready();
  messenger.messages.clear();
  // No read has been made, so there is no bound and only the year range limits the choice. Its
  // first moment, 01.01.2000 00:00, goes out as 01 01 00 00 00.
  ASSERT_TRUE(ownEnabled("btnWriteDateTime"));
  choose(at(2000, 1, 1, 0, 0));
  click("btnWriteDateTime");
  EXPECT_EQ(sent(), hex("5f6505" "0101000000" "0d"));
  // Outside 2000-2099 the year byte cannot carry it, bound or not.
  choose(at(1999, 12, 31, 23, 59));
  click("btnWriteDateTime");
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
}

TEST_F(Clock, FiscalizationSetsTheBoundUntilAReadSetsANewOne) {
  // The register's bound is set earlier than the fiscalization moment, so the two bounds give
  // different answers for 9 January 2006.
  reg.clock.lowerBound = at(2005, 1, 1, 0, 0);
  ready();
  readClock();
  get<QLineEdit>("edtDZL_DanNo")->setText(QString::fromUtf8("ПИБ:123456789"));
  get<QDateEdit>("dtpDate")->setDate(QDate(2006, 1, 10));
  get<QTimeEdit>("dtpTime")->setTime(QTime(8, 0));
  click("btnWrite");
  ASSERT_EQ(sent().size(), 80);
  messenger.messages.clear();

  // This day is after the register's 2005 bound but before the fiscalization of 10 January 08:00,
  // so a refusal shows that the later bound is in force. One minute past it is accepted.
  choose(at(2006, 1, 9, 12, 0));
  click("btnWriteDateTime");
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
  choose(at(2006, 1, 10, 8, 1));
  click("btnWriteDateTime");
  EXPECT_EQ(sent(), hex("5f6505" "1001060801" "0d"));

  // A read replaces the bound even with an earlier one; the later of the two is not kept. The
  // moment refused above is therefore accepted below.
  readClock();  // the register's bound, 01.01.2005
  EXPECT_EQ(bound(), at(2005, 1, 1, 0, 0));
  choose(at(2006, 1, 9, 12, 0));
  click("btnWriteDateTime");
  EXPECT_EQ(sent(), hex("5f6505" "0901061200" "0d"));
}

// The PC's zone for one test; the zone Qt reads is the process's TZ.
class ZoneGuard {
 public:
  // Both members are read before the body changes TZ, and tzset() makes the C library take up the
  // new value. had_ is needed because qgetenv() alone cannot tell an unset variable from an empty
  // one.
  explicit ZoneGuard(const char* zone) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  // Runs also when a failed ASSERT leaves the test early, so later tests get the old zone back.
  ~ZoneGuard() {
    if (had_) qputenv("TZ", old_);
    else qunsetenv("TZ");
    tzset();
  }

 private:
  bool had_;
  QByteArray old_;
};

// A commissioning moment the PC's clock skips (the spring change of a
// European zone) is still a bound for the register's clock.
TEST_F(Clock, FiscalizationInTheHourThePcSkipsStillSetsTheBound) {
  const ZoneGuard zone("Europe/Belgrade");
  ASSERT_FALSE(QDateTime(QDate(2024, 3, 31), QTime(2, 30)).isValid());  // the zone is in force
  ready();
  get<QLineEdit>("edtDZL_DanNo")->setText(QString::fromUtf8("ПИБ:123456789"));
  get<QDateEdit>("dtpDate")->setDate(QDate(2024, 3, 31));
  get<QTimeEdit>("dtpTime")->setTime(QTime(2, 30));
  click("btnWrite");
  ASSERT_EQ(sent().size(), 80);
  messenger.messages.clear();
  // A local time of 02:30 on this day is invalid in this zone, so the stored bound must not depend
  // on the PC's zone. An invalid one would mean no bound, and the write below would be accepted.
  ASSERT_TRUE(form->registerState().clockLowerBound.isValid());
  EXPECT_EQ(bound(), at(2024, 3, 31, 2, 30));
  // No clock read has enabled the button in this test, so it is enabled by hand to reach the check
  // against the bound.
  get<QPushButton>("btnWriteDateTime")->setEnabled(true);
  choose(at(2024, 3, 31, 1, 0));
  click("btnWriteDateTime");
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
}

// Answers whose bytes are out of range, injected on the line.
struct AnswerCase {
  const char* what;
  const char* payload;
  QDateTime shown;  // invalid: the pickers keep what they showed
  QDateTime bound;  // invalid: the bound keeps its value
};

class ClockAnswer : public Clock, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ClockAnswer, RepairedOrKept) {
  const AnswerCase& c = GetParam();
  ready();
  readClock();  // bound 25.12.2007 13:45
  // The earlier read enabled the button. Disabling it here lets the check below show that this
  // answer enabled it again.
  get<QPushButton>("btnWriteDateTime")->setEnabled(false);
  // This moment differs from every expected result, also in its seconds, so kept pickers cannot be
  // mistaken for updated ones.
  const QDateTime before = at(2011, 11, 11, 11, 11, 11);
  choose(before);
  answer(c.payload);
  EXPECT_EQ(shown(), c.shown.isValid() ? c.shown : before) << c.what;
  EXPECT_EQ(bound(), c.bound.isValid() ? c.bound : at(2007, 12, 25, 13, 45)) << c.what;
  // The handler finishes its steps either way.
  EXPECT_TRUE(ownEnabled("btnWriteDateTime")) << c.what;
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
  EXPECT_EQ(form->engine().snapshot().RxCount, 0);
  EXPECT_TRUE(messenger.messages.isEmpty());
}

// Clock bytes are decimal digits and bound bytes plain binary: 19 0C 07 0D 2D is 25.12.2007 13:45.
// A bad clock byte is replaced by its lowest value, so 00 13 07 24 60 gives 01.01.2007 00:00. 31
// February has each byte in range but is no date, so the pickers stay. A bound is not repaired:
// hour 19 hex is 25, and the old bound is kept, as it is when the bound bytes are absent.
INSTANTIATE_TEST_SUITE_P(Window, ClockAnswer, ::testing::Values(
    AnswerCase{"plain", "2512071345" "190C070D2D", at(2007, 12, 25, 13, 45), at(2007, 12, 25, 13, 45)},
    AnswerCase{"out of range repaired", "0013072460" "0101080000", at(2007, 1, 1, 0, 0), at(2008, 1, 1, 0, 0)},
    AnswerCase{"not BCD repaired", "3A12072F15" "0101080000", at(2007, 12, 1, 0, 15), at(2008, 1, 1, 0, 0)},
    AnswerCase{"31 February", "3102071345" "0101080000", QDateTime(), at(2008, 1, 1, 0, 0)},
    AnswerCase{"bound not a moment", "2512071345" "1F02070D2D", at(2007, 12, 25, 13, 45), QDateTime()},
    AnswerCase{"bound hour 25", "2512071345" "190C07192D", at(2007, 12, 25, 13, 45), QDateTime()},
    AnswerCase{"short answer", "2512071345", at(2007, 12, 25, 13, 45), QDateTime()}));

TEST_F(Clock, OutsideServiceModeReadSaysSoAndWriteDoesNothing) {
  openPort();
  sent();
  form->clock().btnReadDateTimeClick();
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text, text::NotInServiceMode);
  // The write adds no second dialog, unlike the read before it.
  form->clock().btnWriteDateTimeClick();
  EXPECT_TRUE(sent().isEmpty());
  EXPECT_EQ(messenger.messages.size(), 1);
}

TEST_F(Clock, UnansweredReadKeepsPickersAndBound) {
  ready();
  readClock();
  choose(at(2012, 2, 2, 2, 2));
  {
    SimLinkOptions o;
    o.dropAnswers = 100;
    link.setOptions(o);
  }
  click("btnReadDateTime");
  settle();
  for (int i = 0; i < 3; ++i) form->engine().TimerTimer();
  // The first request and three resends make four equal frames. The next timer call reports the
  // missing answer and sends nothing.
  EXPECT_EQ(sent(), hex("5f60000d 5f60000d 5f60000d 5f60000d"));
  form->engine().TimerTimer();
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::NoResponse);
  EXPECT_EQ(shown(), at(2012, 2, 2, 2, 2));
  EXPECT_EQ(bound(), at(2007, 12, 25, 13, 45));
}

// A refused setting builds nothing: an unanswered read still armed is
// resent as it was.
TEST_F(Clock, RefusedWriteLeavesAnArmedReadToItsResend) {
  ready();
  readClock();
  {
    SimLinkOptions o;
    o.dropAnswers = 100;
    link.setOptions(o);
  }
  click("btnReadDateTime");
  sent();
  // Equal to the bound, so the write is refused while the read is still waiting for its answer.
  choose(at(2007, 12, 25, 13, 45));
  click("btnWriteDateTime");
  EXPECT_TRUE(sent().isEmpty());
  form->engine().TimerTimer();
  EXPECT_EQ(sent(), hex("5f60000d"));
}

TEST_F(Clock, LimitedServiceModeReadsAndWritesTheClockAfterTheIdentity) {
  reg.notZeroed = true;
  enterServiceMode();
  messenger.messages.clear();
  click("btnRead");
  ASSERT_TRUE(waitFor([&] { return get("GBTimeDate")->isEnabled(); }));
  settle();
  sent();
  // Enabled by the identity read alone, before any clock read.
  EXPECT_TRUE(ownEnabled("btnWriteDateTime"));
  readClock();
  choose(at(2030, 6, 7, 8, 9));
  click("btnWriteDateTime");
  EXPECT_EQ(sent(), hex("5f6505" "0706300809" "0d"));
}

}  // namespace

namespace {

// Without a test's port the "DEMO" entry serves the clock.
TEST(DemoWindow, ClockReadSetAndReadBack) {
  orvo::testing::DemoWindow demo;
  TMainForm& form = *demo.form;
  auto& messenger = demo.messenger;
  auto pump = [&] { demo.pump(); };
  ClockPanel& panel = form.clock();
  panel.btnReadDateTime->click();
  pump();
  ASSERT_TRUE(panel.btnWriteDateTime->isEnabled());
  panel.dtpSetDate->setDate(QDate(2040, 2, 29));
  panel.dtpSetTime->setTime(QTime(23, 58, 10));
  panel.btnWriteDateTime->click();
  pump();
  // Only the date is moved away. The time picker still holds 23:58:10, so finding 23:58:00 at the
  // end shows that the read set it too.
  panel.dtpSetDate->setDate(QDate(2001, 1, 1));
  panel.btnReadDateTime->click();
  pump();
  EXPECT_EQ(panel.dtpSetDate->date(), QDate(2040, 2, 29));
  EXPECT_EQ(panel.dtpSetTime->time(), QTime(23, 58));
  EXPECT_TRUE(messenger.messages.isEmpty());
}

}  // namespace
