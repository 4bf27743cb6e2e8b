#pragma once
#include "recording.h"
#include "ui/mainform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <memory>

namespace orvo::testing {

// The real window on its own "DEMO" port, as a newcomer tries it: the port
// picked and opened, service mode entered and, unless asked otherwise, the
// identity read. Everything on the DEMO line travels through the event loop,
// so pump() runs it until the exchange is done.
struct DemoWindow {
  explicit DemoWindow(bool readIdentity = true) {
    MainFormSeams seams;
    seams.messenger = &messenger;
    form = std::make_unique<TMainForm>(seams);
    form->show();
    auto* box = form->findChild<QComboBox*>("CB_ComPort");
    box->setCurrentIndex(box->findText("DEMO"));
    form->CB_ComPortClick();
    form->btnCOMClick();
    form->findChild<QPushButton*>("btnServiceMode")->click();
    pump();
    if (!readIdentity) return;
    form->findChild<QPushButton*>("btnRead")->click();
    pump();
  }
  void pump() {
    for (int i = 0; i < 200; ++i) QCoreApplication::processEvents();
  }

  RecordingMessenger messenger;
  std::unique_ptr<TMainForm> form;
};

}  // namespace orvo::testing
