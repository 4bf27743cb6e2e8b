#pragma once
#include "link/messenger.h"
#include "ui/dialogunit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

namespace orvo::testing {

// Shows every message in a real TDialog, modal with its own event loop, as
// the program does, and records it. Each dialog is closed with its OK button
// `openMs` after it opened, as a user reading it would.
class ModalMessenger : public Messenger {
 public:
  struct Message {
    QString title, text;
    qint64 shownAtMs = 0;  // since the messenger was made
  };

  // The dialog the window made; messages before this are only recorded.
  void attach(TDialog& dialog) { real_ = std::make_unique<DialogMessenger>(dialog); }

  void show(const QString& title, const QString& text) override {
    messages.append({title, text, clock_.elapsed()});
    if (onShow) onShow();
    if (!real_) return;
    closeAfter(openMs);
    ++open_;
    real_->show(title, text);
    --open_;
  }
  bool ask(const QString& title, const QString& text) override {
    messages.append({title, text, clock_.elapsed()});
    if (!real_) return true;
    closeAfter(openMs);
    ++open_;
    const bool yes = real_->ask(title, text);
    --open_;
    return yes;
  }

  // How many dialogs are open right now.
  int openDialogs() const { return open_; }
  qint64 elapsed() const { return clock_.elapsed(); }

  QList<Message> messages;
  int openMs = 400;
  // Runs as each message is shown, before its dialog opens.
  std::function<void()> onShow;

 private:
  static void closeAfter(int ms) {
    QTimer::singleShot(ms, [] {
      if (auto* d = qobject_cast<TDialog*>(QApplication::activeModalWidget())) d->Button1->click();
    });
  }

  std::unique_ptr<DialogMessenger> real_;
  int open_ = 0;
  QElapsedTimer clock_ = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
};

}  // namespace orvo::testing
