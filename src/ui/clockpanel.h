#pragma once
#include "ui/shownreads.h"
#include <QObject>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace orvo {

class WriteFeedback;

class ClockExchange;
struct ClockInfo;

// The register's clock on the window: two pickers and the read and write
// buttons; the chains run in the clock exchange.
class ClockPanel : public QObject {
  Q_OBJECT
 public:
  ClockPanel(QGroupBox* group, ClockExchange& exchange, const ShownReads* shown = nullptr);

  void setCaptions();
  void startup();  // pickers to the current date and time
  void btnReadDateTimeClick();
  void btnWriteDateTimeClick();

  QGroupBox* GBTimeDate;
  QLabel* Label19;
  QDateEdit* dtpSetDate;
  QLabel* Label23;
  QTimeEdit* dtpSetTime;
  QPushButton* btnReadDateTime;
  QPushButton* btnWriteDateTime;

 private:
  void showClock(const ClockInfo& info);

  ClockExchange& exchange_;
  WriteFeedback* feedback_ = nullptr;  // marks a refused field, signs a write done
};

}  // namespace orvo
