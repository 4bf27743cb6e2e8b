#pragma once
#include "link/porterror.h"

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
  // The same question with buttons that say what each answer does
  // ("Упиши", "Не уписуј"); true for the first. A messenger without such
  // buttons asks the plain question.
  virtual bool askWithButtons(const QString& title, const QString& text, const QString& yes, const QString& no) {
    (void)yes;
    (void)no;
    return ask(title, text);
  }
  // A port that failed under a running operation. The window shows the
  // port's text; a messenger with its own words for port errors words it.
  virtual void showPortError(const QString& title, const PortError& error) { show(title, portErrorText(error)); }
};

}  // namespace orvo
