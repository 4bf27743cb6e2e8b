#pragma once
#include "ui/mainform.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>

namespace orvo::testing {

// Finds and presses the window's controls by objectName and runs its event loop.
class WindowDriver {
 public:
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
  // The control's own enabled state, whatever its group's.
  bool ownEnabled(const char* name) {
    QWidget* w = get(name);
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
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

  std::unique_ptr<TMainForm> form;
};

}  // namespace orvo::testing
