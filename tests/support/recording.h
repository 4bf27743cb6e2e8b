/*
 * Stands in for the messenger, the view and the control switcher, storing each call in public
 * members that a test reads afterwards. No window opens and no call waits for a user, so the
 * calling code runs straight on. The three classes share no state, and none of them clears its
 * lists, so a test in several stages has to empty them itself.
 */
#pragma once
#include "link/linkview.h"
#include "link/messenger.h"
#include "link/servicemode.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace orvo::testing {

// Records every message instead of showing a modal window; questions get
// the scripted answer.
class RecordingMessenger : public Messenger {
 public:
  struct Message {
    QString title, text;
    bool question = false;
    QString yes, no;  // a question's own button captions, when it gives them
  };
  void show(const QString& title, const QString& text) override {
    messages.append({title, text, false, {}, {}});
    // Runs after the append, so the callback finds this message last in the list; the check is
    // needed because calling an empty std::function throws.
    if (onShow) onShow();
  }
  bool ask(const QString& title, const QString& text) override {
    messages.append({title, text, true, {}, {}});
    if (onShow) onShow();
    // Read after onShow has run, so the callback can still choose the answer to this very
    // question.
    return answer;
  }
  bool askWithButtons(const QString& title, const QString& text, const QString& yes, const QString& no) override {
    messages.append({title, text, true, yes, no});
    if (onShow) onShow();
    return answer;
  }
  QList<Message> messages;
  bool answer = true;
  std::function<void()> onShow;
};

// The engine's view, kept as plain values.
class RecordingView : public LinkView {
 public:
  void setStatus(const QString& text) override {
    statusText = text;
    statusHistory.append(text);
  }
  QString status() const override { return statusText; }
  void setProgress(int value) override {
    progress = value;
    // Repeats are kept: 10, 10, 50 leaves three entries here and 50 in progress.
    progressHistory.append(value);
  }
  void setReceiveLed(bool lit) override { rxLed = lit; }
  void setTransmitLed(bool lit) override { txLed = lit; }
  void setCancelVisible(bool visible) override { cancelVisible = visible; }
  bool cancelShown() const override { return cancelVisible; }

  QString statusText;
  QStringList statusHistory;
  int progress = 0;
  QList<int> progressHistory;
  bool rxLed = false, txLed = false, cancelVisible = false;
};

// Enable states by objectName, as the window would hold them.
class RecordingSwitcher : public ControlSwitcher {
 public:
  void setControlEnabled(const QString& name, bool enabled) override { enabled_[name] = enabled; }
  void setServiceModeCaption(const QString& c) override { caption = c; }
  bool has(const QString& name) const { return enabled_.contains(name); }
  // Also false for a name that was not set; has() tells the two apart, and value() adds no entry
  // to the map.
  bool enabled(const QString& name) const { return enabled_.value(name); }
  QMap<QString, bool> enabled_;
  QString caption;
};

}  // namespace orvo::testing
