#pragma once
#include "tappedserialport.h"
#include "link/texttable.h"
#include "modalmessenger.h"
#include "recording.h"
#include "regsimprocess.h"
#include "scriptedfiles.h"
#include "windowdriver.h"
#include "ui/mainform.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace orvo::testing {

// The real main window on regsim's pseudo-terminal through the real serial
// port, messages recorded (or shown by the window's own dialog).
class RegsimWindowTest : public ::testing::Test, public WindowDriver {
 public:
  void TearDown() override {
    form.reset();
    serial_.close();
    sim_.reset();
    QLocale::setDefault(QLocale::c());
  }

  // Starts regsim with the options and the window on its terminal, the
  // path typed into the port box and confirmed with Enter.
  void start(const QStringList& args = {}) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString program = qEnvironmentVariable("REGSIM");
    ASSERT_FALSE(program.isEmpty());
    sim_ = std::make_unique<RegsimProcess>(program, args);
    path_ = sim_->path();
    ASSERT_TRUE(path_.startsWith("/dev/")) << path_.toStdString();

    MainFormSeams seams;
    seams.messenger = realDialogs ? static_cast<Messenger*>(&modal) : &messenger;
    seams.files = &files_;
    seams.registerPort = [this](const QString&) -> SerialPort* { return &serial_; };
    seams.barcodePort = [this](const QString&) -> SerialPort* { return &serial_; };
    form = std::make_unique<TMainForm>(seams);
    if (realDialogs) modal.attach(*form->Dialog);
    form->show();
    auto* box = get<QComboBox>("CB_ComPort");
    box->lineEdit()->setText(path_);
    QMetaObject::invokeMethod(box->lineEdit(), "returnPressed");
  }

  QString status() { return get<QLabel>("Status")->text(); }

  void openPort() {
    click("btnCOM");
    ASSERT_TRUE(serial_.isOpen()) << (messenger.messages.isEmpty() ? "" : messenger.messages.last().text.toStdString());
    EXPECT_EQ(serial_.portName(), path_);
    EXPECT_EQ(get<QAbstractButton>("btnCOM")->text(), text::ClosePort);
  }
  void enterServiceMode() {
    openPort();
    click("btnServiceMode");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->registerState().serviceModeActive; }, 3000));
  }
  void leaveServiceMode() {
    click("btnServiceMode");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->registerState().serviceModeActive; }, 3000));
    EXPECT_EQ(get<QAbstractButton>("btnServiceMode")->text(), text::EnterServiceMode);
    EXPECT_FALSE(form->engine().snapshot().RequestPending);
  }
  // Presses a read button and waits for the read, chained or not, to end:
  // the status line back to service mode with no request waiting. A handler
  // that asks for more sends its next request before it returns, so the
  // two never hold together halfway through a chain.
  bool readWith(const char* button, int ms = 5000) {
    click(button);
    EXPECT_EQ(status(), text::Reading) << button;
    return QTest::qWaitFor(
        [&] { return status() == text::InServiceMode && !form->engine().snapshot().RequestPending; }, ms);
  }
  // The identity read that enables the parameter groups.
  void readIdentity() {
    ASSERT_TRUE(readWith("btnRead"));
    EXPECT_FALSE(get<QLineEdit>("edtFP_Ser_No")->text().isEmpty());
  }

  RecordingMessenger messenger;
  // With realDialogs set before start(), messages go through the window's
  // real modal dialog instead.
  bool realDialogs = false;
  ModalMessenger modal;
  std::unique_ptr<RegsimProcess> sim_;
  QString path_;
  ScriptedFiles files_;
  TappedSerialPort serial_{57600};
};

}  // namespace orvo::testing
