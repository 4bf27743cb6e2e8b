#pragma once
#include <QString>

namespace orvo {

// What the link engine shows on the window: the status line, the progress
// bar, the two activity lamps and the cancel button.
class LinkView {
 public:
  virtual ~LinkView() = default;
  virtual void setStatus(const QString& text) = 0;
  virtual QString status() const = 0;
  // Sets the progress bar (0 to 16) and repaints it at once.
  virtual void setProgress(int value) = 0;
  virtual void setReceiveLed(bool lit) = 0;
  virtual void setTransmitLed(bool lit) = 0;
  // The cancel button is shown only while an article chain runs.
  virtual void setCancelVisible(bool visible) = 0;
  virtual bool cancelShown() const = 0;
};

}  // namespace orvo
