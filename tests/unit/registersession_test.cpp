// The register session as the window and orvoctl hold it: which port a name
// stands for and with which line settings, every area's exchange and the
// profile runner on the one port, and what a close or a lost line ends.

#include "exchange/identityexchange.h"
#include "exchange/merchantexchange.h"
#include "exchange/servicemodeexchange.h"
#include "exchangerig.h"
#include "heldterminal.h"
#include "link/linkengine.h"
#include "link/memoryport.h"
#include "recording.h"
#include "serial/qtserialport.h"
#include "session/registersession.h"
#include "sim/demoport.h"

#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <optional>

using namespace orvo;
using orvo::testing::HeldTerminal;
using orvo::testing::OutcomeSpy;
using orvo::testing::RecordingMessenger;
using orvo::testing::RecordingView;

namespace {

// The session is built on references to the view and the messenger. Members are constructed in the
// order they are declared and destroyed in reverse, so both must stay above it.
struct SessionRig {
  RecordingView view;
  RecordingMessenger messenger;
  RegisterSession session{view, messenger};

  // Gives null when the session's port is not the simulated one. It still finds the DEMO port
  // after a close, since the session keeps its port then.
  DemoPort* demo() const { return qobject_cast<DemoPort*>(session.port()); }
};

// Service mode entered and the identity read, as the window's first steps.
void enterAndIdentify(RegisterSession& s) {
  // The spy is attached before the request starts, so that an outcome cannot slip by between the
  // two.
  OutcomeSpy entered(s.serviceMode());
  s.serviceMode().enter();
  // A wait that ends without an outcome counts as NoAnswer and fails the check, instead of reading
  // an empty optional. A failed ASSERT here leaves only this helper; the test that called it runs
  // on.
  ASSERT_TRUE(entered.wait().value_or(Outcome::of(Outcome::NoAnswer)).ok());
  OutcomeSpy read(s.identity());
  s.identity().read();
  ASSERT_TRUE(read.wait().value_or(Outcome::of(Outcome::NoAnswer)).ok());
}

// The same pointer after closing and reopening shows that the port object was kept, and with it
// the simulated register's data. A fresh DemoPort would start over.
TEST(RegisterSession, DemoInAnyCaseIsTheOneSimulatedRegister) {
  SessionRig rig;
  ASSERT_TRUE(rig.session.openPort("DEMO").ok());
  DemoPort* first = rig.demo();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(rig.session.engine().port(), first);
  rig.session.closePort();
  EXPECT_FALSE(rig.session.portOpen());

  // Opened again, under any spelling: the same register, with what it holds.
  ASSERT_TRUE(rig.session.openPort("demo").ok());
  EXPECT_EQ(rig.demo(), first);
  EXPECT_TRUE(rig.session.portOpen());
}

TEST(RegisterSession, AnyOtherNameIsASerialDeviceAtTheRegistersLineSettings) {
  HeldTerminal line;
  if (line.path().isEmpty()) GTEST_SKIP() << "no pseudo-terminal";
  SessionRig rig;
  ASSERT_TRUE(rig.session.openPort(line.path()).ok());
  auto* serial = qobject_cast<QtSerialPort*>(rig.session.port());
  ASSERT_NE(serial, nullptr);
  EXPECT_EQ(serial->portName(), line.path());
  EXPECT_EQ(rig.session.engine().port(), serial);

  // The settings are read back from the terminal itself, not from the port object, so they are
  // what the open really applied: 57600 baud both ways and 8 data bits. The zero mask below means
  // no parity, one stop bit and no RTS/CTS flow control.
  const termios t = line.settings();
  EXPECT_EQ(cfgetospeed(&t), speed_t(B57600));
  EXPECT_EQ(cfgetispeed(&t), speed_t(B57600));
  EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
  EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
}

// The DEMO port is closed first, so the failed open has nothing to fall back on. Session and
// engine must still agree on the old port, and it must stay closed rather than be reopened.
TEST(RegisterSession, AFailedOpenLeavesTheEngineOnItsPort) {
  SessionRig rig;
  ASSERT_TRUE(rig.session.openPort("DEMO").ok());
  DemoPort* demo = rig.demo();
  rig.session.closePort();

  EXPECT_FALSE(rig.session.openPort("/dev/orvo-no-such-device").ok());
  EXPECT_EQ(rig.session.port(), demo);
  EXPECT_EQ(rig.session.engine().port(), demo);
  EXPECT_FALSE(rig.session.portOpen());
}

TEST(RegisterSession, TheRunnerReadsThroughTheSameExchangesAndPort) {
  SessionRig rig;
  ASSERT_TRUE(rig.session.openPort("DEMO").ok());
  enterAndIdentify(rig.session);

  // The area's own read and the runner's go out on the one DEMO line.
  OutcomeSpy read(rig.session.merchant());
  std::optional<MerchantData> byButton;
  QObject::connect(&rig.session.merchant(), &MerchantExchange::merchantRead, &rig.session,
                   [&](const MerchantData& m) { byButton = m; });
  rig.session.merchant().read();
  ASSERT_TRUE(read.wait().value_or(Outcome::of(Outcome::NoAnswer)).ok());
  ASSERT_TRUE(byButton.has_value());

  // The result arrives by signal once the run is over, so the wait below keeps the event loop
  // turning for up to 5 seconds. The backup must then equal what the area's own read gave, and
  // carry the serial number held by the simulated register.
  std::optional<ProfileRunResult> result;
  QObject::connect(&rig.session.runner(), &ProfileRunner::finished, &rig.session,
                   [&](const ProfileRunResult& r) { result = r; });
  rig.session.runner().backup({ProfileArea::Merchant}, false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
  ASSERT_TRUE(result->ok) << result->reason.toStdString();
  EXPECT_EQ(result->profile.registerSerial, rig.demo()->reg().registerSerial);
  ASSERT_TRUE(result->profile.merchant.has_value());
  EXPECT_EQ(*result->profile.merchant, *byButton);
}

TEST(RegisterSession, ClosingGivesUpTheWaitingRequestWithoutADialog) {
  SessionRig rig;
  ASSERT_TRUE(rig.session.openPort("DEMO").ok());
  enterAndIdentify(rig.session);
  SimLinkOptions silent;
  // With its answers dropped, the register leaves the read pending, so the close meets a request
  // that is really waiting.
  silent.dropAnswers = 1000;
  rig.demo()->link().setOptions(silent);
  // Counted after service mode and identity are through, so messages from those steps do not
  // matter; the close itself must add none.
  const qsizetype shown = rig.messenger.messages.size();

  OutcomeSpy read(rig.session.merchant());
  rig.session.merchant().read();
  ASSERT_TRUE(rig.session.engine().snapshot().RequestPending);
  rig.session.closePort();

  // There is no wait here: the outcome must already be there when closePort() returns. It is
  // Cancelled, unlike the LineLost of a line that fails by itself.
  ASSERT_EQ(read.outcomes.size(), 1);
  EXPECT_EQ(read.outcomes[0].kind, Outcome::Cancelled);
  EXPECT_FALSE(rig.session.engine().snapshot().RequestPending);
  EXPECT_FALSE(rig.session.portOpen());
  EXPECT_EQ(rig.messenger.messages.size(), shown);
}

// A test's own port stands in for every name; a line that ends under it is
// reported once and ends what waited as a lost line.
TEST(RegisterSession, ALostLineIsReportedAndEndsTheWaitingRequest) {
  RecordingView view;
  RecordingMessenger messenger;
  // The session gets one end of the pair and the test keeps the other to pull the cable. Both
  // ports are locals declared before the session, so they outlive it, and the session must not
  // delete the port handed to it.
  MemoryPort tool, far;
  MemoryPort::connectPair(tool, far);
  QStringList asked;
  RegisterSession session(view, messenger, [&](const QString& name) -> SerialPort* {
    asked << name;
    return &tool;
  });
  QStringList lost;
  QObject::connect(&session, &RegisterSession::portLost, [&](const PortError& e) { lost << portErrorText(e); });
  far.open();
  ASSERT_TRUE(session.openPort("COM3").ok());
  // The port maker is asked once, with the name as given and not a device path made from it; the
  // port then carries that name too.
  EXPECT_EQ(asked, QStringList{"COM3"});
  EXPECT_EQ(tool.portName(), "COM3");
  // Set by hand, because nothing at the far end would answer a request to enter service mode.
  session.state().serviceModeActive = true;

  OutcomeSpy read(session.merchant());
  session.merchant().read();
  far.pullCable();
  const std::optional<Outcome> o = read.wait();
  ASSERT_TRUE(o.has_value());
  EXPECT_EQ(o->kind, Outcome::LineLost);
  EXPECT_EQ(lost, QStringList{orvo::testing::kCableOut});
  EXPECT_FALSE(session.portOpen());
}

}  // namespace
