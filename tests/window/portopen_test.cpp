// A port that will not open: the port's message in the dialog as it is, and
// beside it the status line saying in words what went wrong with which device.
#include "link/texttable.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

class PortOpen : public WindowTest {
 public:
  void SetUp() override {
    WindowTest::SetUp();
    messenger.onShow = [this] { statusAtDialog.append(status()); };
  }
  QLabel* statusLine() { return get<QLabel>("Status"); }
  QString status() { return statusLine()->text(); }
  // Types the name into the box and confirms it with Enter.
  void choose(const char* box, const QString& name) {
    auto* b = get<QComboBox>(box);
    b->lineEdit()->setText(name);
    QMetaObject::invokeMethod(b->lineEdit(), "returnPressed");
  }
  QStringList statusAtDialog;
};

TEST_F(PortOpen, StatusLineSaysWhatWentWrongWithWhichDevice) {
  struct Case {
    const char* button;
    const char* box;
    QString name;  // empty: the box's own COM1
    int code;
    QString status;
  };
  const Case cases[] = {
      {"btnCOM", "CB_ComPort", "/dev/ttyUSB0", 13, text::PortNoAccess.arg("/dev/ttyUSB0")},
      {"btnCOM", "CB_ComPort", "", 16, text::PortBusy.arg("/dev/ttyS0")},
      {"btnCOM", "CB_ComPort", "ttyACM1", 2, text::PortMissing.arg("/dev/ttyACM1")},
      {"btnBCCom", "cbBCCom", "/dev/ttyACM0", 16, text::PortBusy.arg("/dev/ttyACM0")},
      {"btnBCCom", "cbBCCom", "/dev/ttyUSB1", 13, text::PortNoAccess.arg("/dev/ttyUSB1")},
      {"btnBCCom", "cbBCCom", "", 5, text::PortNotOpened.arg("/dev/ttyS0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.name.toStdString() + " " + std::to_string(c.code));
    messenger.messages.clear();
    statusAtDialog.clear();
    if (!c.name.isEmpty()) choose(c.box, c.name);
    const QString message = QStringLiteral("Ne mogu da otvorim com port (win error code: %1)").arg(c.code);
    MemoryPort& port = QByteArray(c.button) == "btnCOM" ? tool : scanner;
    port.setOpenFailure({PortError::OpenFailed, c.code, {}});
    click(c.button);
    ASSERT_EQ(messenger.messages.size(), 1);
    EXPECT_EQ(messenger.messages[0].title, text::TitleError);
    EXPECT_EQ(messenger.messages[0].text, message);
    EXPECT_EQ(statusAtDialog, QStringList{c.status});
    EXPECT_EQ(status(), c.status);
    EXPECT_EQ(get<QPushButton>(c.button)->text(), text::OpenPort);
    if (c.name.isEmpty() == false) choose(c.box, "COM1");
  }
}

// The permission text is longer than the status line: its tool tip holds it
// whole, and once a port opens the line shows what it showed before.
TEST_F(PortOpen, LongTextInToolTipAndThePreviousStatusBackOnOpen) {
  enterServiceMode();
  ASSERT_TRUE(form->registerState().serviceModeActive);
  ASSERT_EQ(status(), text::InServiceMode);
  EXPECT_TRUE(statusLine()->toolTip().isEmpty());
  choose("cbBCCom", "/dev/ttyUSB0");
  scanner.setOpenFailure({PortError::OpenFailed, 13, {}});
  click("btnBCCom");
  click("btnBCCom");  // twice: the status to go back to stays the first one
  EXPECT_EQ(status(), text::PortNoAccess.arg("/dev/ttyUSB0"));
  EXPECT_EQ(statusLine()->toolTip(), status());
  scanner.setOpenFailure({});
  click("btnBCCom");
  EXPECT_EQ(get<QPushButton>("btnBCCom")->text(), text::ClosePort);
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_TRUE(statusLine()->toolTip().isEmpty());
}

// A status the engine set after the failure is not taken back by the next open.
TEST_F(PortOpen, LaterStatusStaysOnOpen) {
  openPort();
  scanner.setOpenFailure({PortError::OpenFailed, 16, {}});
  click("btnBCCom");
  EXPECT_EQ(status(), text::PortBusy.arg("/dev/ttyS0"));
  click("btnServiceMode");
  ASSERT_TRUE(waitFor([&] { return form->registerState().serviceModeActive; }));
  scanner.setOpenFailure({});
  click("btnBCCom");
  EXPECT_EQ(status(), text::InServiceMode);
}

}  // namespace
