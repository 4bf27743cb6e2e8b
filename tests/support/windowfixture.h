#pragma once
#include "catalogue/articlepanel.h"
#include "catalogue/filechooser.h"
#include "link/memoryport.h"
#include "recording.h"
#include "scriptedfiles.h"
#include "shell/mainform.h"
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
class WindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MemoryPort::connectPair(tool, regEnd);
    link.attach(regEnd);
    MainFormSeams seams;
    seams.messenger = &messenger;
    seams.files = &files;
    seams.registerPort = [this](const QString&) -> SerialPort* { return &tool; };
    seams.barcodePort = [this](const QString&) -> SerialPort* { return &scanner; };
    form = std::make_unique<TMainForm>(seams);
    form->show();
  }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }

  template <class T = QWidget>
  T* get(const char* name) {
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void click(const char* name) {
    auto* b = get<QAbstractButton>(name);
    ASSERT_NE(b, nullptr);
    b->click();
  }
  // Runs the event loop until the predicate holds or the time is up.
  template <class Pred>
  bool waitFor(Pred pred, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!pred()) {
      if (t.elapsed() > ms) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }
  void settle() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  }
  // The control's own enabled state, whatever its group's.
  bool ownEnabled(const char* name) {
    QWidget* w = get(name);
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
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
  ScriptedFiles files;
  SimRegister reg;
  SimLink link{reg};
  MemoryPort tool, regEnd, scanner;
  std::unique_ptr<TMainForm> form;
};

}  // namespace orvo::testing
