/*
 * Drives the main window and its message dialog through controls found by object name, and checks
 * captions, enable states, message texts and the exact bytes that go out. In the fixture tests a
 * click on the form sends a frame to a simulated register, whose answer comes back through the
 * event loop, so a test waits or settles before it looks at the result. sent() hands over the
 * bytes gathered since its last call, which is why a bare sent() often stands before the click
 * under test. Messages are recorded instead of shown, and a question gets the answer the test has
 * set beforehand. The other tests build a form or a dialog themselves, to run the DEMO port, a
 * nested message or the dialog's layout.
 */
#include "serial/qtserialport.h"
#include "link/texttable.h"
#include "params/identity.h"
#include "params/taxrates.h"
#include "ui/identitypanel.h"
#include "ui/taxratespanel.h"
#include "ui/dialogunit.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QApplication>
#include <QStyle>
#include <QStyleOption>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

// Check boxes and push buttons both go through QAbstractButton. A null pointer or a widget of
// another kind fails the casts and gives an empty string, so a misspelt name shows up as a caption
// mismatch.
QString textOf(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  return {};
}

using Window = WindowTest;

TEST_F(Window, StartUpCaptionsAndDefaults) {
  namespace c = text::caption;
  // Object name against expected caption. Several controls share one text, such as the read
  // buttons, so a changed constant moves all of its rows together.
  const std::pair<const char*, QString> captions[] = {
      {"lblNaslov", QString::fromUtf8("Параметризација касе \"Тарвел\"/\"Ордин\" - вер.3.3 - Нордис 2003")},
      {"lblReceive", c::Receive}, {"lblTransmit", c::Transmit},
      {"Label20", c::ComPortLabel}, {"Label48", c::BarcodePortLabel},
      {"btPage1", c::Page1}, {"btPage2", c::Page2}, {"btPage3", c::Page3},
      {"btnClose", c::Exit}, {"btnCOM", text::OpenPort}, {"btnBCCom", text::OpenPort},
      {"btnServiceMode", text::EnterServiceMode}, {"btnOtkaz", text::Interrupt},
      {"btnRead", c::ReadButton}, {"btnWrite", c::WriteButton},
      {"btnTGRead", c::ReadButton}, {"btnTGWrite", c::WriteButton},
      {"btnARead", c::ReadButton}, {"btnAWrite", c::WriteButton},
      {"GB1", c::Commissioning}, {"gbTaxGroups", c::TaxRates},
      {"GBCompany", c::Page1}, {"GBKlishe", c::Messages}, {"gbStands", c::Departments},
      {"gbArticles", c::Articles}, {"gbOperators", c::Cashiers}, {"GBLogo", c::Logo},
      {"GBTimeDate", c::ClockGroup}, {"GB_Valuti", c::Currencies}, {"btnLogoOpen", c::LoadLogo},
      {"Label1", c::Date}, {"Label2", c::Time}, {"lblTGDate", c::ChangeDate},
      {"lblTGTime", c::ChangeTime},
  };
  for (const auto& [name, expected] : captions) EXPECT_EQ(textOf(get(name)), expected) << name;
  // Texts that carry a Latin j or trailing blanks are kept byte for byte.
  EXPECT_EQ(QByteArray(text::Reading.source()), QByteArray("Каса чита. Молимо, сачека") + "j" + QByteArray("те..."));
  // The trailing blank belongs to the text, so trimming the constant would fail here.
  EXPECT_TRUE(text::TitleError.toString().endsWith(' '));
  EXPECT_EQ(text::caption::Commissioning.toString().back(), ' ');

  EXPECT_EQ(form->windowTitle(), "Orvo");
  EXPECT_EQ(form->size(), QSize(801, 534));
  EXPECT_EQ(get<QComboBox>("cbKasa")->currentText(), "Ordin");
  // 0x0211 is the id that goes with Ordin, the model preselected in cbKasa; the enter command
  // later carries this id.
  EXPECT_EQ(form->registerState().modelId, 0x0211);
  EXPECT_EQ(get<QTabWidget>("Page")->currentWidget(), get("tabTaxGroups"));
  EXPECT_FALSE(get("GB_Valuti")->isVisible());
  EXPECT_FALSE(get("btnOtkaz")->isVisible());
  EXPECT_TRUE(get<QLabel>("lblBrojac")->text().isEmpty());
  EXPECT_TRUE(get<QLabel>("Status")->text().isEmpty());
  EXPECT_EQ(get<QProgressBar>("PBar")->maximum(), 16);
  EXPECT_EQ(get<QComboBox>("CB_ComPort")->currentText(), "COM1");
  // The four fixed port names take indexes 0 to 3, so DEMO can come no earlier than 4, and later
  // when the system reports ports of its own.
  EXPECT_GE(get<QComboBox>("CB_ComPort")->findText("DEMO"), 4);
  // findText() gives -1 for a missing entry: the barcode port box has no simulated choice.
  EXPECT_EQ(get<QComboBox>("cbBCCom")->findText("DEMO"), -1);
  auto* grid = get<QTableWidget>("sgTaxGroups");
  EXPECT_EQ(grid->item(0, 0)->text(), c::TaxRateShort);
  EXPECT_EQ(grid->item(0, 1)->text(), "%(0.0-99.99)");
  EXPECT_EQ(grid->item(8, 0)->text(), "J");
  // Row 0 holds the headings, so the first cell that can be edited is row 1, column 1.
  EXPECT_EQ(grid->currentRow(), 1);
  EXPECT_EQ(grid->currentColumn(), 1);
  EXPECT_TRUE(get<QCheckBox>("chbRealNumbers")->isChecked());
  EXPECT_FALSE(get("chbRealNumbers")->isVisible());
  EXPECT_EQ(get<QDateEdit>("dtpDate")->date(), QDate::currentDate());
  EXPECT_EQ(get<QDateEdit>("dtpTaxGroups")->date(), QDate::currentDate());
}


// The ports the system reports join the four fixed names after the first
// paint: each name once, in the system's order, DEMO last, COM1 still chosen.
TEST_F(Window, PortBoxesListTheSystemPortsOnceAfterTheFirstPaint) {
  // Taken from the same function the program has for its port list, so the test holds on any
  // machine, whatever ports it has.
  QStringList expected;
  for (const PortChoice& choice : availablePortChoices()) expected << choice.name;
  auto items = [](QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  };
  // repaint() paints at once; the lists are filled afterwards from the event loop, which settle()
  // runs.
  form->repaint();
  settle();
  EXPECT_EQ(items(get<QComboBox>("cbBCCom")), expected);
  EXPECT_EQ(items(get<QComboBox>("CB_ComPort")), expected + QStringList{QStringLiteral("DEMO")});
  EXPECT_EQ(get<QComboBox>("CB_ComPort")->currentText(), "COM1");
  EXPECT_EQ(get<QComboBox>("cbBCCom")->currentText(), "COM1");
}
// An exchange shows its progress as it happens: the bar is painted at once,
// once for each value it takes (full while the answer is awaited, then empty),
// never twice for the same value.
TEST_F(Window, ProgressBarIsPaintedOnceForEachValueAtOnce) {
  // Entering service mode moves the bar as well, so its paints are let through before the log is
  // attached.
  enterServiceMode();
  settle();
  auto* bar = get<QProgressBar>("PBar");
  // An event filter sees the paint before the bar handles it, so the value noted is the one about
  // to be drawn. Returning false lets the paint go on.
  struct PaintLog : QObject {
    QProgressBar* bar;
    QList<int> painted;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (o == bar && e->type() == QEvent::Paint) painted.append(bar->value());
      return false;
    }
  } log;
  log.bar = bar;
  bar->installEventFilter(&log);
  QList<int> atEachChange;
  // Notes how many paints had happened when the value changed. A bar that merely scheduled its
  // repaint would still stand at 0 paints when the second value arrives.
  QObject::connect(bar, &QProgressBar::valueChanged, bar, [&] { atEachChange.append(log.painted.size()); });
  messenger.messages.clear();
  click("btnTGRead");
  // The answer to the tax-rate read raises a message about the remaining changes, which serves as
  // the sign that the exchange is over.
  ASSERT_TRUE(waitFor([&] { return !messenger.messages.isEmpty(); }));
  settle();
  EXPECT_EQ(log.painted, (QList<int>{16, 0}));
  // Each value was painted by the time the next one came.
  ASSERT_EQ(atEachChange.size(), 2);
  // Index 1 is the change from 16 to 0: one paint, that of the full bar, had been done by then.
  EXPECT_EQ(atEachChange[1], 1);
  // The log is a local object while the bar belongs to the fixture's form, so the filter is taken
  // off before the log goes.
  bar->removeEventFilter(&log);
}

// What waits for the first paint (the window icon's theme look-up) is
// started once, from the event loop, and never again on later paints.
TEST_F(Window, FirstPaintedComesOnceAfterThePaint) {
  int count = 0;
  // The signal comes once in the form's life, so the counter has to be connected before the event
  // loop gets to deliver it.
  QObject::connect(form.get(), &TMainForm::firstPainted, [&count] { ++count; });
  EXPECT_EQ(count, 0);
  // The paint runs inside this call. A count of 1 right after it would mean that the waiting work
  // had been started within the paint and had held up the first picture.
  form->repaint();
  EXPECT_EQ(count, 0) << "emitted inside the paint";
  settle();
  EXPECT_EQ(count, 1);
  form->repaint();
  settle();
  EXPECT_EQ(count, 1);
}

TEST_F(Window, PagesAndModel) {
  auto* page = get<QTabWidget>("Page");
  click("btPage1");
  EXPECT_EQ(page->currentWidget(), get("TabCompany"));
  click("btPage3");
  EXPECT_EQ(page->currentWidget(), get("tabOperators"));
  click("btPage2");
  EXPECT_EQ(page->currentWidget(), get("tabTaxGroups"));
  EXPECT_TRUE(page->isEnabled());

  // Index 0 is Tarvel with id 0x0321, index 1 is Ordin with id 0x0211.
  form->cbKasaChange(0);
  EXPECT_EQ(form->registerState().modelId, 0x0321);
  form->cbKasaChange(1);
  EXPECT_EQ(form->registerState().modelId, 0x0211);
}

// Each column of the enable table, typed here from the register's rules.
struct Column {
  // Names the moment in failure messages. A control listed in neither on nor off is not checked
  // for that moment.
  const char* event;
  QStringList on, off;
};

// Asks for a control's own flag. In Qt isEnabled() is also false when a parent is disabled, and
// the table expects read buttons that are on while the groups of the window are still off.
void expectColumn(Window& t, const Column& c) {
  for (const QString& n : c.on) EXPECT_TRUE(t.ownEnabled(n.toLatin1())) << c.event << " " << n.toStdString();
  for (const QString& n : c.off) EXPECT_FALSE(t.ownEnabled(n.toLatin1())) << c.event << " " << n.toStdString();
}

// The tests copy this list and take names out of the copy, so a button added here is expected to
// be off at the start and after leaving, unless it is removed there.
const QStringList kAllButtons = {
    "btnRead", "btnWrite", "btnCompanyRead", "btnCompanyWrite", "btnReadCliche", "btnWriteCliche",
    "btnTGRead", "btnTGWrite", "btnSTRead", "btnSTWrite", "btnARead", "btnAWrite", "btnORead",
    "btnOWrite", "btnVRead", "btnVWrite", "btnLogoRead", "btnLogoWrite", "btnReadDateTime",
    "btnWriteDateTime", "btnLogoOpen"};

// Walks one window through port opened, service mode entered, identity read, port closed and
// reopened, service mode left. The order matters: a later column partly rests on what an earlier
// step switched on.
TEST_F(Window, EnableStatesFollowPortAndServiceMode) {
  QStringList startOff = kAllButtons;
  startOff << "btnServiceMode" << "gbStands" << "gbOperators" << "GB_Valuti" << "GBLogo" << "GBTimeDate";
  expectColumn(*this, {"start", {"gbArticles", "GBCompany", "GBKlishe", "gbTaxGroups"}, startOff});

  openPort();
  expectColumn(*this, {"port opened", {"btnServiceMode"}, {}});
  click("btnServiceMode");
  ASSERT_TRUE(waitFor([&] { return form->registerState().serviceModeActive; }));
  // Entering turns on the read buttons but for btnARead, which has to wait for the identity read;
  // the write buttons stay off.
  const QStringList enteredOn = {"btnRead", "btnCompanyRead", "btnReadCliche", "btnTGRead", "btnSTRead",
                                 "btnORead", "btnVRead", "btnLogoRead", "btnReadDateTime"};
  const QStringList enteredOff = {"btnWrite", "btnCompanyWrite", "btnWriteCliche", "btnTGWrite",
                                  "btnSTWrite", "btnARead", "btnAWrite", "btnOWrite", "btnVWrite",
                                  "btnLogoWrite", "btnWriteDateTime", "btnLogoOpen"};
  const QStringList registerGroups = {"gbStands", "gbOperators", "GB_Valuti", "GBLogo", "GBTimeDate"};
  expectColumn(*this, {"entered", enteredOn, enteredOff + registerGroups});
  EXPECT_EQ(get<QPushButton>("btnServiceMode")->text(), text::LeaveServiceMode);
  EXPECT_EQ(get<QLabel>("Status")->text(), text::InServiceMode);

  click("btnRead");
  // btnARead was off after entering, so its turning on shows that the identity answer has been
  // handled.
  ASSERT_TRUE(waitFor([&] { return ownEnabled("btnARead"); }));
  // The rest keep what entering service mode gave them.
  QStringList stillOff = enteredOff;
  // These three are what the identity read turns on among the buttons; the remaining names must
  // still be off.
  for (const char* n : {"btnWrite", "btnARead", "btnAWrite"}) stillOff.removeAll(n);
  expectColumn(*this, {"identity read", QStringList{"btnARead", "btnAWrite", "btnWrite", "gbArticles"} +
                                            registerGroups + enteredOn, stillOff});
  EXPECT_FALSE(get("GB_Valuti")->isVisible());

  // Closing the port leaves service mode and every parameter button alone.
  click("btnCOM");
  expectColumn(*this, {"port closed", {"btnRead", "btnTGRead", "btnARead"}, {"btnServiceMode"}});
  // Service mode is a state of the register, so closing the port does not end it. That is why the
  // button still offers to leave after the port is opened again.
  EXPECT_TRUE(form->registerState().serviceModeActive);
  click("btnCOM");
  EXPECT_TRUE(ownEnabled("btnServiceMode"));
  EXPECT_EQ(get<QPushButton>("btnServiceMode")->text(), text::LeaveServiceMode);

  sent();
  click("btnServiceMode");
  // A frame is the start byte 5f, a command, the payload length, the payload and the end byte 0d.
  // Here the command is 10 with length 0, so no payload follows.
  EXPECT_EQ(sent(), QByteArray::fromHex("5f10000d"));
  ASSERT_TRUE(waitFor([&] { return !form->registerState().serviceModeActive; }));
  QStringList leftOff = kAllButtons;
  // The load button follows the print box and not service mode, so its state after leaving is not
  // asserted.
  leftOff.removeAll("btnLogoOpen");
  leftOff << "gbStands" << "gbOperators" << "GB_Valuti" << "GBLogo" << "GBTimeDate";
  expectColumn(*this, {"left", {"gbArticles", "GBCompany", "GBKlishe", "gbTaxGroups", "btnServiceMode"}, leftOff});
  EXPECT_EQ(get<QPushButton>("btnServiceMode")->text(), text::EnterServiceMode);
  EXPECT_EQ(get<QLabel>("Status")->text(), text::NotInServiceMode);
}

// A register that is not zeroed still grants service mode, but with a smaller set of buttons: the
// identity, the cashiers and the clock can be reached, while rates, articles and the logo cannot.
TEST_F(Window, LimitedServiceModeWhenNotZeroed) {
  reg.notZeroed = true;
  enterServiceMode();
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleAttention);
  EXPECT_EQ(messenger.messages[0].text, text::NotZeroed);
  EXPECT_TRUE(form->registerState().serviceModeActive);
  expectColumn(*this, {"limited", {"btnRead", "btnORead", "btnOWrite", "btnReadDateTime", "btnWriteDateTime"},
                       {"btnWrite", "btnCompanyRead", "btnCompanyWrite", "btnReadCliche", "btnWriteCliche",
                        "btnTGRead", "btnTGWrite", "btnSTRead", "btnSTWrite", "btnARead", "btnAWrite",
                        "btnVRead", "btnVWrite", "btnLogoRead", "btnLogoWrite",
                        "gbStands", "gbOperators", "GB_Valuti", "GBLogo", "GBTimeDate"}});
  // The identity read then opens the groups; the buttons keep the limited column.
  click("btnRead");
  // Entering left gbStands off, so this waits for the identity answer. Of the read and write
  // buttons it adds btnARead and btnAWrite, and an enabled group such as GBLogo still has its own
  // buttons off.
  ASSERT_TRUE(waitFor([&] { return ownEnabled("gbStands"); }));
  expectColumn(*this, {"limited, identity read",
                       {"btnARead", "btnAWrite", "btnORead", "btnOWrite", "btnReadDateTime", "btnWriteDateTime",
                        "gbOperators", "GBTimeDate", "GBLogo"},
                       {"btnSTRead", "btnSTWrite", "btnLogoRead", "btnVRead", "btnTGRead", "btnCompanyRead"}});
}

// One answer to the enter command: the model picked in the window, the model the register reports,
// how it answers, and what the window must make of it. An empty message means that no dialog may
// appear.
struct AnswerCase {
  int modelIndex;  // 0 Tarvel, 1 Ordin
  std::uint16_t regModel;
  bool refuse, notZeroed;
  bool active;
  QString message;
};

class ServiceAnswer : public WindowTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ServiceAnswer, ModelCheck) {
  const AnswerCase& c = GetParam();
  reg.modelId = c.regModel;
  reg.refuse = c.refuse;
  reg.notZeroed = c.notZeroed;
  // The model has to be picked before the click, because the enter command carries its id.
  form->cbKasaChange(c.modelIndex);
  openPort();
  sent();
  click("btnServiceMode");
  // Length 2, then the model id with the high byte first: 0x0321 goes out as 03 21 and 0x0211 as
  // 02 11.
  EXPECT_EQ(sent(), c.modelIndex == 0 ? QByteArray::fromHex("5f000203210d") : QByteArray::fromHex("5f000202110d"));
  // Service mode staying off is no sign that the answer has come, so the cases that are turned
  // down wait for their message instead.
  ASSERT_TRUE(waitFor([&] { return c.active ? form->registerState().serviceModeActive : !messenger.messages.isEmpty(); }));
  EXPECT_EQ(form->registerState().serviceModeActive, c.active);
  EXPECT_EQ(get<QPushButton>("btnServiceMode")->text(), c.active ? text::LeaveServiceMode : text::EnterServiceMode);
  if (c.message.isEmpty()) {
    EXPECT_TRUE(messenger.messages.isEmpty());
  } else {
    ASSERT_EQ(messenger.messages.size(), 1);
    EXPECT_EQ(messenger.messages[0].title, text::TitleError);
    EXPECT_EQ(messenger.messages[0].text, c.message);
  }
  // A wrong model in a granted answer still reads "in service mode".
  if (!c.refuse && !c.notZeroed && !c.active) {
    EXPECT_EQ(get<QLabel>("Status")->text(), text::InServiceMode);
  }
  // Granted or not, the answer must stop the time-out timer and empty the progress bar, or a late
  // time-out would follow an exchange already finished.
  EXPECT_FALSE(form->engine().snapshot().timerActive);
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
}

// The model check outranks the other outcomes. A refusal reads "try again" when the models agree,
// as in the third case, but "wrong model" when they differ, as in the fourth. A register that is
// not zeroed and of the other model gives "wrong model" too, and no limited service mode.
INSTANTIATE_TEST_SUITE_P(Window, ServiceAnswer, ::testing::Values(
    AnswerCase{1, kModelOrdin, false, false, true, QString()},
    AnswerCase{0, kModelOrdin, false, false, false, text::WrongModel},
    AnswerCase{0, kModelTarvel, true, false, false, text::TryAgain},
    AnswerCase{1, kModelTarvel, true, false, false, text::WrongModel},
    AnswerCase{0, kModelOrdin, false, true, false, text::WrongModel}));

TEST_F(Window, TwoPressesBeforeAnAnswerSendTwoEnterCommands) {
  {
    SimLinkOptions o;
    // The delay keeps the first answer away until both clicks are done. The button is not blocked
    // while a command is pending, so the same six bytes go out twice.
    o.answerDelayMs = 200;
    link.setOptions(o);
  }
  openPort();
  sent();
  click("btnServiceMode");
  click("btnServiceMode");
  EXPECT_EQ(sent(), QByteArray::fromHex("5f000202110d5f000202110d"));
}

TEST_F(Window, ChangingTheModelInServiceModeKeepsIt) {
  enterServiceMode();
  // Picking another model changes the stored id at once but neither leaves service mode nor asks
  // the register again.
  form->cbKasaChange(0);
  EXPECT_TRUE(form->registerState().serviceModeActive);
  EXPECT_EQ(form->registerState().modelId, kModelTarvel);
}

TEST_F(Window, UnansweredEnterCommandGivesUpAfterOneTimeOut) {
  {
    SimLinkOptions o;
    // The link swallows one answer, so the enter command stays unanswered and its timer keeps
    // running.
    o.dropAnswers = 1;
    link.setOptions(o);
  }
  openPort();
  click("btnServiceMode");
  settle();
  EXPECT_TRUE(form->engine().snapshot().timerActive);
  sent();
  // Calls the time-out handler directly instead of waiting for the timer. Nothing is sent again:
  // for the enter command the first time-out already ends in the message.
  form->engine().TimerTimer();
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::NoResponse);
  EXPECT_FALSE(form->registerState().serviceModeActive);
}

TEST_F(Window, PortFailuresReachTheDialog) {
  // The port fails to open with system error 16, and that number must reach the message text
  // unchanged. The button keeps its open caption and service mode stays out of reach.
  tool.setOpenFailure({PortError::OpenFailed, 16, {}});
  click("btnCOM");
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text, "Ne mogu da otvorim com port (win error code: 16)");
  EXPECT_EQ(get<QPushButton>("btnCOM")->text(), text::OpenPort);
  EXPECT_FALSE(ownEnabled("btnServiceMode"));
}

TEST_F(Window, PortNameIsTakenOnlyWhileClosed) {
  QStringList asked;
  // The form from SetUp is dropped and the fixture set up afresh before a form with other seams
  // replaces it; the port, messenger and file seams remain those of the fixture.
  TearDown();
  form.reset();
  SetUp();
  // Re-create with a port factory that records the names it is asked for.
  MainFormSeams seams;
  seams.messenger = &messenger;
  seams.files = &files;
  // Whatever name is asked for, the same in-memory port is handed out; the recorded name alone
  // tells which entry the window would have opened.
  seams.registerPort = [&](const QString& name) -> SerialPort* { asked << name; return &tool; };
  form = std::make_unique<TMainForm>(seams);
  form->show();
  auto* box = get<QComboBox>("CB_ComPort");
  box->setCurrentText("COM3");
  // Setting the text from code does not count as a user's choice, so the handler that takes over
  // the name is called by hand.
  form->CB_ComPortClick();
  click("btnCOM");
  EXPECT_EQ(asked.last(), "COM3");
  box->setCurrentText("COM2");
  form->CB_ComPortClick();  // ignored: the port is open
  click("btnCOM");
  // The click before closed the port and this one opens it again. The name is still COM3, which
  // shows that opening uses the name last taken and does not read the box, where COM2 stands.
  click("btnCOM");
  EXPECT_EQ(asked.last(), "COM3");
  // A path typed and confirmed with Enter is taken like a picked entry.
  click("btnCOM");
  box->lineEdit()->setText("/dev/pts/77");
  // setText() does not emit returnPressed, so the Enter key is imitated by invoking the signal.
  QMetaObject::invokeMethod(box->lineEdit(), "returnPressed");
  click("btnCOM");
  EXPECT_EQ(asked.last(), "/dev/pts/77");
}

TEST_F(Window, PulledCableClosesThePort) {
  enterServiceMode();
  regEnd.pullCable();
  settle();
  EXPECT_FALSE(tool.isOpen());
  EXPECT_EQ(get<QPushButton>("btnCOM")->text(), text::OpenPort);
  EXPECT_FALSE(ownEnabled("btnServiceMode"));
  ASSERT_FALSE(messenger.messages.isEmpty());
  EXPECT_EQ(messenger.messages.last().title, text::TitleError);
  // A read then fails with the port's write failure, and the tool goes on.
  click("btnTGRead");
  // Only the beginning is compared, as the rest of the text depends on the port's error. The click
  // gets this far because closing the port leaves the read buttons enabled.
  EXPECT_TRUE(messenger.messages.last().text.startsWith("WriteFile function failed"));
}

TEST_F(Window, IdentityReadNotFiscalizedThenFiscalization) {
  reg.fmSerial = "AB1234567890";
  enterServiceMode();
  sent();
  click("btnRead");
  EXPECT_EQ(sent(), QByteArray::fromHex("5f20000d"));
  EXPECT_EQ(get<QLabel>("Status")->text(), text::Reading);
  ASSERT_TRUE(waitFor([&] { return !get<QLineEdit>("edtFP_Ser_No")->text().isEmpty(); }));
  EXPECT_EQ(get<QLineEdit>("edtFP_Ser_No")->text(), "AB1234567890");
  EXPECT_EQ(get<QLineEdit>("edtETAFP_Ser_No")->text(), "AB123456");
  // A register that is not fiscalized has no tax number yet, so the field shows just the prefix,
  // ready to be completed.
  EXPECT_EQ(get<QLineEdit>("edtDZL_DanNo")->text(), QString::fromUtf8("ПИБ:"));
  EXPECT_TRUE(ownEnabled("btnWrite"));
  EXPECT_TRUE(ownEnabled("edtDZL_DanNo"));
  EXPECT_EQ(get<QLabel>("Status")->text(), text::InServiceMode);
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);

  // Declined: nothing is sent.
  messenger.answer = false;
  click("btnWrite");
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_TRUE(messenger.messages[0].question);
  EXPECT_EQ(messenger.messages[0].title, text::TitleAttention);
  EXPECT_EQ(messenger.messages[0].text, text::FiscalizeQuestion);

  // A bare prefix is a data error, and nothing waits in the buffer for a resend.
  messenger.answer = true;
  click("btnWrite");
  EXPECT_TRUE(sent().isEmpty());
  EXPECT_EQ(messenger.messages.last().text, text::DataError);
  // A length of 0 means that the transmit buffer holds no complete frame. Anything left in it
  // could go out later through the resend path although the data was refused.
  EXPECT_EQ(retransmitLength(form->engine().snapshot().TxBuffer), 0);
  EXPECT_TRUE(ownEnabled("btnWrite"));

  get<QLineEdit>("edtDZL_DanNo")->setText(QString::fromUtf8("ПИБ:123456789"));
  get<QDateEdit>("dtpDate")->setDate(QDate(2004, 3, 5));
  get<QTimeEdit>("dtpTime")->setTime(QTime(9, 7, 45));
  click("btnWrite");
  const QByteArray frame = sent();
  // Three bytes of header, 0x4c = 76 bytes of payload and the end byte: 3 + 76 + 1 = 80.
  ASSERT_EQ(frame.size(), 80);
  EXPECT_EQ(frame.left(3), QByteArray::fromHex("5f254c"));
  // The moment starts at payload byte 40: 16 characters and a closing zero. It has no seconds, so
  // the 45 set on the picker is not sent.
  EXPECT_EQ(frame.mid(3 + 40, 17), QByteArray("05.03.2004 09:07") + '\0');
  EXPECT_EQ(frame.at(79), '\x0d');
  // Fiscalization is a single act: once the frame is out, its inputs and the button are locked
  // without waiting for an answer.
  for (const char* n : {"btnWrite", "dtpDate", "dtpTime", "edtDZL_DanNo"}) EXPECT_FALSE(ownEnabled(n)) << n;
  // The bound is the moment as read on the pickers, whatever the PC's zone.
  EXPECT_EQ(form->registerState().clockLowerBound.date(), QDate(2004, 3, 5));
  // The lower bound for the clock keeps the 45 seconds that the frame leaves out.
  EXPECT_EQ(form->registerState().clockLowerBound.time(), QTime(9, 7, 45));
  EXPECT_EQ(get<QLabel>("Status")->text(), text::InServiceMode);

  // The register now reports itself fiscalized with the stored moment.
  settle();
  click("btnRead");
  ASSERT_TRUE(waitFor([&] { return !ownEnabled("GB1"); }));
  EXPECT_EQ(get<QDateEdit>("dtpDate")->date(), QDate(2004, 3, 5));
  // The register got the minute only, so the picker comes back as 09:07:00 and not 09:07:45.
  EXPECT_EQ(get<QTimeEdit>("dtpTime")->time(), QTime(9, 7));
  EXPECT_EQ(get<QLineEdit>("edtDZL_DanNo")->text(), QString::fromUtf8("ПИБ:123456789"));
  EXPECT_FALSE(ownEnabled("btnWrite"));
}

TEST_F(Window, TaxRatesReadAndWriteBack) {
  // Rates are counted in hundredths of a percent: 2000 is 20 and 850 is 8.5. The highest valid
  // value is 9999; 10000 is out of range and is shown like a rate that is not set.
  reg.rates = {2000, 850, 9999, 10000, kRateNotSet, 0, kRateNotSet, kRateNotSet, kRateNotSet};
  reg.rateChanges = 29;
  reg.rateChangeDate = QDate(2005, 6, 7);
  reg.rateChangeTime = QTime(14, 30);
  reg.fractions = false;
  enterServiceMode();
  sent();
  click("btnTGRead");
  EXPECT_EQ(sent(), QByteArray::fromHex("5f70000d"));
  ASSERT_TRUE(waitFor([&] { return !messenger.messages.isEmpty(); }));
  EXPECT_EQ(messenger.messages[0].title, text::TitleAttention);
  // The limit is 30 changes and 29 are used up, so the message names 1.
  EXPECT_EQ(messenger.messages[0].text, text::TaxChangesPrefix + "1" + text::TimesSuffix);
  settle();
  auto* grid = get<QTableWidget>("sgTaxGroups");
  const QStringList shown = {"20", "8.5", "99.99", "**,**", "**,**", "0"};
  // Row 0 is the heading, so rate k stands in row k + 1. The list covers the first six of the nine
  // rates.
  for (int k = 0; k < shown.size(); ++k) EXPECT_EQ(grid->item(k + 1, 1)->text(), shown[k]) << k;
  EXPECT_FALSE(get<QCheckBox>("chbRealNumbers")->isChecked());
  EXPECT_FALSE(form->registerState().fractionsSetting);
  EXPECT_EQ(get<QDateEdit>("dtpTaxGroups")->date(), QDate(2005, 6, 7));
  EXPECT_TRUE(ownEnabled("btnTGWrite"));
  // The rate read opens reading of the articles but not writing them, so btnAWrite must still be
  // off.
  EXPECT_TRUE(ownEnabled("btnARead"));
  EXPECT_FALSE(ownEnabled("btnAWrite"));
  EXPECT_EQ(get<QLabel>("Status")->text(), text::InServiceMode);

  // Written back without edits: the same rates, setting and moment.
  click("btnTGWrite");
  const QByteArray frame = sent();
  ASSERT_EQ(frame.size(), 47);
  // Two bytes per rate, low byte first: 2000 = 0x07d0 gives d0 07, 850 = 0x0352 gives 52 03, 9999
  // = 0x270f gives 0f 27. The 10000 was shown as asterisks and therefore goes back as ffff, not
  // set, while a rate of 0 stays 0000.
  EXPECT_EQ(frame.mid(3, 18), QByteArray::fromHex("d0075203" "0f27ffff" "ffff0000" "ffffffff" "ffff"));
  // After the 18 bytes of rates comes the fractions setting, 33 for off, then day 7, month 6 and
  // year 05.
  EXPECT_EQ(frame.mid(3 + 18, 4), QByteArray::fromHex("33070605"));
  // The time begins at payload byte 31: 0e is hour 14 and 1e is minute 30.
  EXPECT_EQ(frame.mid(3 + 31, 3), QByteArray::fromHex("0e1e09"));
  EXPECT_FALSE(ownEnabled("btnTGWrite"));

  // A rate of 100 % refuses the whole write.
  settle();
  grid->item(1, 1)->setText("100");
  // The write before has switched the button off, so it is turned on by hand to reach the range
  // check.
  get<QPushButton>("btnTGWrite")->setEnabled(true);
  click("btnTGWrite");
  EXPECT_TRUE(sent().isEmpty());
  EXPECT_EQ(messenger.messages.last().text, text::DataErrorCancelled);
  EXPECT_FALSE(ownEnabled("btnTGWrite"));
}

TEST_F(Window, TaxRateCounterAtItsLimit) {
  // All 30 changes are used up: the message names 0 and, unlike at 29, the write button stays off.
  reg.rateChanges = 30;
  enterServiceMode();
  click("btnTGRead");
  ASSERT_TRUE(waitFor([&] { return !messenger.messages.isEmpty(); }));
  EXPECT_EQ(messenger.messages[0].text, text::TaxChangesPrefix + "0" + text::TimesSuffix);
  EXPECT_FALSE(ownEnabled("btnTGWrite"));
}

TEST_F(Window, ClosingSendsNothing) {
  enterServiceMode();
  // Empties the record, so that a leave command sent on closing would show up below.
  sent();
  click("btnClose");
  settle();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(sent().isEmpty());
}

TEST_F(Window, MessageDialogButtons) {
  TDialog dialog;
  dialog.show();
  EXPECT_FALSE(dialog.Button2->isVisible());
  // Without a question Button1 stands alone at 152; in ask mode it moves to 103 to make room for
  // Button2. The position is settled on show(), so AskMode has to be set before it.
  EXPECT_EQ(dialog.Button1->x(), 152);
  dialog.Button1->click();
  EXPECT_EQ(dialog.Answer, 1u);
  dialog.AskMode = true;
  dialog.show();
  EXPECT_TRUE(dialog.Button2->isVisible());
  EXPECT_EQ(dialog.Button1->x(), 103);
  // The answer was 1 from the click above. Showing the dialog sets it back to 0, so an old yes
  // cannot pass for the answer to a new question.
  EXPECT_EQ(dialog.Answer, 0u);
  dialog.Button2->click();
  EXPECT_EQ(dialog.Answer, 0u);
  dialog.show();
  dialog.close();  // by the frame
  // Closing by the frame counts as declining, the same as Button2.
  EXPECT_EQ(dialog.Answer, 0u);
  dialog.AskMode = false;
  dialog.show();
  EXPECT_FALSE(dialog.Button2->isVisible());
  EXPECT_EQ(dialog.Button1->text(), text::Ok);
  EXPECT_EQ(dialog.Button2->text(), text::Cancel);
}

// A text longer than the dialog's three lines shows whole: the dialog grows
// by what the text needs and the buttons stay below it. The given messages
// keep the given size.
TEST_F(Window, MessageDialogShowsALongTextWhole) {
  namespace p = text::profile;
  struct Case {
    const char* name;
    QString text;
    bool ask;
    bool givenSize;
  };
  const Case cases[] = {
      {"fiscalization question", text::FiscalizeQuestion, true, true},
      {"no answer", text::NoResponse, false, true},
      {"profile's tax-rate question",
       p::RunTaxQuestion.arg(remainingChangesMessage(27), p::RunWithFractions,
                             p::RunTaxRateLine.arg(QStringLiteral("Г"), QStringLiteral("18"), QStringLiteral("10")) +
                                 u'\n' +
                                 p::RunTaxRateLine.arg(QStringLiteral("J"), QStringLiteral("**,**"), QStringLiteral("8,5"))),
       true, false},
      {"profile of another register",
       p::RunOtherRegister.arg(QStringLiteral("Tarvel"), QStringLiteral("TR999999"), QStringLiteral("Ordin"),
                               QStringLiteral("OR123456")),
       true, false},
      {"short message after a long one", text::DataErrorCancelled, false, true},
  };
  // One dialog serves all the cases in turn, so the last one also proves that a dialog grown for a
  // long text goes back to the given size.
  TDialog dialog;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog.tekst->setPlainText(c.text);
    dialog.AskMode = c.ask;
    dialog.show();
    settle();
    QPlainTextEdit* memo = dialog.tekst;
    if (c.givenSize) {
      EXPECT_EQ(dialog.size(), QSize(386, 137));
      EXPECT_EQ(memo->geometry(), QRect(8, 29, 361, 46));
      EXPECT_EQ(dialog.Button1->y(), 78);
    } else {
      EXPECT_GT(dialog.height(), 137);
      EXPECT_EQ(dialog.width(), 386);
    }
    // The first and the last line are inside the memo's view.
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    // The cursor's rectangle is given in viewport coordinates. With the scroll bar at 0 from the
    // check above, an end inside the viewport means that the whole text is visible.
    EXPECT_LE(memo->cursorRect(end).bottom(), memo->viewport()->height());
    // The buttons lie below the text, inside the dialog.
    for (QPushButton* b : {dialog.Button1, dialog.Button2}) {
      // Button2 is hidden when nothing is asked, and its place then does not matter.
      if (!b->isVisible()) continue;
      EXPECT_GE(b->y(), memo->geometry().bottom());
      EXPECT_TRUE(dialog.rect().contains(b->geometry()));
    }
    dialog.hide();
  }
  dialog.AskMode = false;
}

TEST_F(Window, RendersEveryPage) {
  const QString dir = QDir::currentPath();
  for (const char* page : {"btPage1", "btPage2", "btPage3"}) {
    click(page);
    settle();
    const QImage shot = form->grab().toImage();
    // grab() delivers device pixels, so this size holds for a screen scale of 1. The pictures are
    // left in the working directory for viewing.
    EXPECT_EQ(shot.size(), QSize(801, 534));
    EXPECT_TRUE(shot.save(dir + "/window-" + page + ".png"));
  }
  TDialog& dialog = *form->Dialog;
  dialog.tekst->setPlainText(text::FiscalizeQuestion);
  dialog.Naslov->setText(text::TitleAttention);
  dialog.AskMode = true;
  dialog.show();
  settle();
  const QImage shot = dialog.grab().toImage();
  EXPECT_EQ(shot.size(), QSize(386, 137));
  EXPECT_TRUE(shot.save(dir + "/dialog.png"));
  dialog.hide();
  // This dialog is the form's own, so it is hidden and put back to plain message mode after use.
  dialog.AskMode = false;
}

// The window carries its own font (Arial 8 point) down to every control of
// its pages, whatever the application's font: the tests run with Qt's default
// font, the program under the same window, so both lay out alike.
TEST_F(Window, PagesUseTheWindowsFont) {
  // With an application font of 8 points as well, labels that failed to inherit the window's font
  // could pass unnoticed.
  ASSERT_NE(QApplication::font().pointSize(), 8) << "the test needs an application font other than the window's";
  // QFontInfo names the font really used. Where Arial is not installed, the window and its labels
  // get the same substitute and still compare equal.
  const QFontInfo want(form->font());
  for (QWidget* page : {form->TabCompany, form->tabTaxGroups, form->tabOperators}) {
    for (auto* l : page->findChildren<QLabel*>()) {
      // The mask marks the attributes set on the label itself; inherited ones leave it clear, so
      // only labels that follow the window are compared.
      if (l->font().resolveMask() & (QFont::FamilyResolved | QFont::SizeResolved)) continue;  // a font of its own
      const QFontInfo got(l->font());
      EXPECT_TRUE(got.family() == want.family() && got.pointSize() == want.pointSize())
          << l->objectName().toStdString() << " draws in " << got.family().toStdString() << ' '
          << got.pointSize() << " pt";
    }
  }
}

// No caption of the window, on any of its three pages or around them, is cut
// off: each text fits the room its control gives it, in the font the control
// draws with.
TEST_F(Window, NoCaptionOfThePagesIsClipped) {
  struct Clipped {
    std::string name, text;
    int needs, has;
  };
  QList<Clipped> clipped;
  QSet<QWidget*> seen;
  // A control outside the pages is visible with all three, so it is measured just once. An empty
  // text returns before the control is marked, leaving it to be measured on a later page if it has
  // a text by then.
  auto check = [&](QWidget* w, const QString& text, int has) {
    if (text.isEmpty() || seen.contains(w)) return;
    seen.insert(w);
    const int needs = w->fontMetrics().horizontalAdvance(text);
    if (needs > has) clipped.append({w->objectName().toStdString(), text.toStdString(), needs, has});
  };
  for (const char* page : {"btPage1", "btPage2", "btPage3"}) {
    click(page);
    settle();
    // Searching from the form takes in the controls around the pages; the visibility tests below
    // leave out what lies on the other two.
    QWidget* current = form.get();  // what shows with this page
    for (auto* l : current->findChildren<QLabel*>()) {
      // A wrapping label may be narrower than its text without cutting it, so a comparison of
      // widths says nothing about it.
      if (!l->isVisible() || l->wordWrap()) continue;
      check(l, l->text(), l->contentsRect().width() - 2 * std::max(0, l->margin()));
    }
    for (auto* b : current->findChildren<QPushButton*>()) {
      if (!b->isVisible()) continue;
      QStyleOptionButton opt;
      opt.initFrom(b);
      opt.text = b->text();
      // The style knows how much of the button its frame and padding take, so the room is asked
      // for instead of computed from the button's width.
      check(b, b->text(), b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width());
    }
    for (auto* c : current->findChildren<QCheckBox*>()) {
      if (!c->isVisible()) continue;
      QStyleOptionButton opt;
      opt.initFrom(c);
      opt.text = c->text();
      check(c, c->text(), c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, c).width());
    }
    for (auto* g : current->findChildren<QGroupBox*>()) {
      if (!g->isVisible()) continue;
      QStyleOptionGroupBox opt;
      opt.initFrom(g);
      opt.text = g->title();
      opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
      // The title may run from where its label starts to the right edge of the box. The label's
      // own width is no measure, as it is derived from the text.
      check(g, g->title(), g->width() - label.left());
    }
  }
  // Reported after all the pages are done, so one run lists every caption that is cut off and not
  // just the first.
  for (const Clipped& c : clipped)
    ADD_FAILURE() << c.name << " \"" << c.text << "\" needs " << c.needs << " px, has " << c.has;
}

}  // namespace

namespace {

// Answers that carry a moment which is no valid date or time: the pickers
// keep their value and the handler still finishes its steps.
TEST_F(Window, InvalidMomentsInAnswersLeaveThePickers) {
  enterServiceMode();
  auto* date = get<QDateEdit>("dtpDate");
  auto* time = get<QTimeEdit>("dtpTime");
  date->setDate(QDate(2010, 1, 2));
  QByteArray identity = encodeIdentityResponse("AB123456", "AB1234567890", QString::fromUtf8("ПИБ:1"),
                                               std::nullopt, true);
  // Overwrites the 16 characters of the moment at payload byte 40 with a day that February lacks,
  // hour 25 and minute 61. The length stays the same, so the rest of the answer remains valid.
  identity.replace(40, 16, "31.02.2004 25:61");
  // The frame is written from the register's end without a request; the window handles such an
  // answer like one it had asked for.
  regEnd.write(frameBytes(0x20, identity));
  settle();
  EXPECT_EQ(date->date(), QDate(2010, 1, 2));
  EXPECT_EQ(get<QLineEdit>("edtFP_Ser_No")->text(), "AB1234567890");
  EXPECT_FALSE(ownEnabled("btnWrite"));
  EXPECT_TRUE(ownEnabled("btnARead"));  // the groups still come on
  EXPECT_EQ(get<QLabel>("Status")->text(), text::InServiceMode);
  // No bytes remain in the receive buffer, so the bad moment did not stop the handler before it
  // had finished with the frame.
  EXPECT_EQ(form->engine().snapshot().RxCount, 0);
  (void)time;

  auto* changed = get<QDateEdit>("dtpTaxGroups");
  const QDate before = changed->date();
  QByteArray rates = encodeTaxRateResponse({2000, 0, 0, 0, 0, 0, 0, 0, 0}, true, QDate(2005, 6, 7),
                                           QTime(14, 30), 3);
  // The rates take payload bytes 0 to 17 and the fractions setting byte 18, so the day is at 19.
  // The hour is at 32 in this answer, one byte further than in the write frame, where it is at 31.
  rates[19] = char(32);  // day 32
  rates[32] = char(24);  // hour 24
  regEnd.write(frameBytes(0x70, rates));
  settle();
  EXPECT_EQ(changed->date(), before);
  EXPECT_EQ(get<QTableWidget>("sgTaxGroups")->item(1, 1)->text(), "20");
  ASSERT_FALSE(messenger.messages.isEmpty());
  // The answer reports 3 changes: 30 - 3 = 27 remain, so the counter and the rates are used
  // although the moment is not.
  EXPECT_EQ(messenger.messages.last().text, text::TaxChangesPrefix + "27" + text::TimesSuffix);
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
  EXPECT_TRUE(ownEnabled("btnTGWrite"));

  // Date and time of change go together: a valid time beside an invalid
  // date (or the other way round) changes neither picker, so a later write
  // never sends the old date with the new time.
  auto* changedAt = get<QTimeEdit>("dtpTGTime");
  const QTime timeBefore = changedAt->time();
  // First day 32 with the valid hour 10, then the valid day 8 with hour 24. In both rounds the two
  // pickers must keep their values.
  for (auto [day, hour] : {std::pair{32, 10}, std::pair{8, 24}}) {
    rates = encodeTaxRateResponse({2000, 0, 0, 0, 0, 0, 0, 0, 0}, true, QDate(2005, 6, 7), QTime(14, 30), 3);
    rates[19] = char(day);
    rates[32] = char(hour);
    regEnd.write(frameBytes(0x70, rates));
    settle();
    EXPECT_EQ(changed->date(), before) << day << " " << hour;
    EXPECT_EQ(changedAt->time(), timeBefore) << day << " " << hour;
  }
}

}  // namespace

namespace {

// Without a test's port the "DEMO" entry is the simulated register.
TEST(DemoWindow, DemoPortRunsAWholeSession) {
  orvo::testing::RecordingMessenger messenger;
  // No port factory is given, which makes the form open its own simulated register for DEMO.
  MainFormSeams seams;
  seams.messenger = &messenger;
  TMainForm form(seams);
  form.show();
  auto* box = form.findChild<QComboBox*>("CB_ComPort");
  box->setCurrentIndex(box->findText("DEMO"));
  // The entry was chosen from code, so the handler that takes over the port name is called
  // directly, before the port is opened.
  form.CB_ComPortClick();
  form.btnCOMClick();
  EXPECT_EQ(form.findChild<QPushButton*>("btnCOM")->text(), text::ClosePort);
  form.findChild<QPushButton*>("btnServiceMode")->click();
  // The simulated register answers through the event loop of the same thread, so a fixed number of
  // rounds takes the place of waiting for a condition.
  auto pump = [] { for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(); };
  pump();
  EXPECT_TRUE(form.registerState().serviceModeActive);
  form.findChild<QPushButton*>("btnRead")->click();
  pump();
  EXPECT_FALSE(form.findChild<QLineEdit*>("edtFP_Ser_No")->text().isEmpty());
  form.findChild<QPushButton*>("btnTGRead")->click();
  pump();
  // Entering service mode and reading the identity bring no message; the single one is the notice
  // of remaining rate changes.
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleAttention);
  form.findChild<QPushButton*>("btnServiceMode")->click();
  pump();
  EXPECT_FALSE(form.registerState().serviceModeActive);
}

}  // namespace

namespace {

// A message that comes while another is open gets its own dialog: the open
// question keeps its text, and its answer stays its own.
TEST(MessageDialog, NestedMessageDoesNotTakeOverTheOpenQuestion) {
  TDialog dialog;
  DialogMessenger messenger(dialog);
  QString nestedText, questionTextDuringNested;
  // ask() blocks in its own event loop, so the steps are queued beforehand. The outer timer fires
  // while the question is open; it queues the inner one and then blocks in show(), and the inner
  // one fires while the nested message is open.
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [&] {
      auto* nested = qobject_cast<TDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(nested, nullptr);
      EXPECT_NE(nested, &dialog);
      nestedText = nested->tekst->toPlainText();
      questionTextDuringNested = dialog.tekst->toPlainText();
      // Ends the nested message, which lets show() return to the outer step.
      nested->Button1->click();
    });
    messenger.show(text::TitleError, text::NoResponse);
    EXPECT_TRUE(dialog.Button2->isVisible());
    // Declining here ends ask() with false. Had the nested message used the same dialog, its
    // Button1 click would have been taken as a yes.
    dialog.Button2->click();  // the user declines the question
  });
  EXPECT_FALSE(messenger.ask(text::TitleAttention, text::FiscalizeQuestion));
  EXPECT_EQ(nestedText, text::NoResponse);
  EXPECT_EQ(questionTextDuringNested, text::FiscalizeQuestion);
}

}  // namespace

namespace {

// Under a comma locale the window shows and takes numbers with the comma.
TEST_F(Window, CommaLocale) {
  // The old form goes first, since the new one must be built after the locale is changed: its
  // headings and default cells are formatted while it is constructed.
  form.reset();
  QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
  // If the locale data gave a point here, the checks below would fail for a reason that has
  // nothing to do with the window.
  ASSERT_EQ(QLocale().decimalPoint(), ",");
  MainFormSeams seams;
  seams.messenger = &messenger;
  seams.files = &files;
  seams.registerPort = [this](const QString&) -> SerialPort* { return &tool; };
  form = std::make_unique<TMainForm>(seams);
  form->show();
  auto* grid = get<QTableWidget>("sgTaxGroups");
  EXPECT_EQ(grid->item(0, 1)->text(), "%(0,0-99,99)");
  EXPECT_EQ(form->articles().table().cell(4, 1), "0,00");

  reg.rates = {850, 2000, 0, 0, 0, 0, 0, 0, 10000};
  enterServiceMode();
  click("btnTGRead");
  ASSERT_TRUE(waitFor([&] { return !messenger.messages.isEmpty(); }));
  settle();
  // 850 hundredths are shown as 8,5, and the 10000 of the ninth rate as asterisks, which do not
  // depend on the locale.
  EXPECT_EQ(grid->item(1, 1)->text(), "8,5");
  EXPECT_EQ(grid->item(9, 1)->text(), "**,**");
  grid->item(2, 1)->setText("12.25");  // a point is taken too
  grid->item(3, 1)->setText("0,285");  // half to even: 28
  sent();
  click("btnTGWrite");
  const QByteArray frame = sent();
  ASSERT_EQ(frame.size(), 47);
  // 850 = 0x0352 comes back unchanged as 52 03, 12.25 is 1225 = 0x04c9 and goes out as c9 04, and
  // 0,285 is 28.5 hundredths, rounded to 28 = 0x1c.
  EXPECT_EQ(frame.mid(3, 6), QByteArray::fromHex("5203" "c904" "1c00"));
  // The ninth rate starts at payload byte 16, after eight rates of two bytes; its asterisks are
  // sent as ffff, not set.
  EXPECT_EQ(frame.mid(3 + 16, 2), QByteArray::fromHex("ffff"));
}

}  // namespace
