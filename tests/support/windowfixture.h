#pragma once
#include "ui/articlepanel.h"
#include "ui/filechooser.h"
#include "link/memoryport.h"
#include "recording.h"
#include "scriptedfiles.h"
#include "windowdriver.h"
#include "ui/mainform.h"
#include "sim/simlink.h"
#include "sim/simregister.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

namespace orvo::testing {

// The real main window against the simulated register on an in-memory line.
class WindowTest : public ::testing::Test, public WindowDriver {
 public:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MemoryPort::connectPair(tool, regEnd);
    tool.setRecordWrites(true);
    link.attach(regEnd);
    MainFormSeams seams;
    seams.messenger = messengerSeam;
    seams.files = &files;
    seams.registerPort = [this](const QString&) -> SerialPort* { return &tool; };
    seams.barcodePort = [this](const QString&) -> SerialPort* { return &scanner; };
    form = std::make_unique<TMainForm>(seams);
    form->show();
  }
  // Service mode, tax rates and identity read: both article buttons are on
  // (the tax-rate read alone turns the write off). Messages and frames so
  // far are dropped.
  void readyForArticles() {
    enterServiceMode();
    click("btnTGRead");
    ASSERT_TRUE(waitFor([&] { return !messenger.messages.isEmpty(); }));
    settle();
    click("btnRead");
    ASSERT_TRUE(waitFor([&] { return ownEnabled("btnAWrite"); }));
    settle();
    messenger.messages.clear();
    sent();
  }
  // The window built anew under a comma locale: the separators are read
  // when the window starts.
  void rebuildUnderCommaLocale() {
    form.reset();
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    MainFormSeams seams;
    seams.messenger = &messenger;
    seams.files = &files;
    seams.registerPort = [this](const QString&) -> SerialPort* { return &tool; };
    seams.barcodePort = [this](const QString&) -> SerialPort* { return &scanner; };
    form = std::make_unique<TMainForm>(seams);
    form->show();
  }
  void TearDown() override {
    form.reset();  // before the line and the messenger it uses
    QLocale::setDefault(QLocale::c());
  }

  void openPort() {
    click("btnCOM");
    settle();
  }
  void enterServiceMode() {
    openPort();
    click("btnServiceMode");
    ASSERT_TRUE(waitFor([&] { return form->registerState().serviceModeActive || !messenger.messages.isEmpty(); }));
  }
  // What the tool wrote on the line since the last call.
  QByteArray sent() {
    const QByteArray out = tool.written();
    tool.clearWritten();
    return out;
  }

  RecordingMessenger messenger;
  // What the window shows its messages through; a fixture may put a real
  // dialog here before SetUp.
  Messenger* messengerSeam = &messenger;
  ScriptedFiles files;
  SimRegister reg;
  SimLink link{reg};
  MemoryPort tool, regEnd, scanner;
};

}  // namespace orvo::testing
