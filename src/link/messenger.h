#pragma once
#include <QString>

namespace orvo {

// The one way messages reach the user: a title and a text in a modal
// dialog, or a yes/no question. Tests record calls instead of showing windows.
class Messenger {
 public:
  virtual ~Messenger() = default;
  virtual void show(const QString& title, const QString& text) = 0;
  // True when the user answered with the OK button.
  virtual bool ask(const QString& title, const QString& text) = 0;
};

}  // namespace orvo
