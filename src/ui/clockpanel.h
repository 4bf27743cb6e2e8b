#pragma once
#include <QObject>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace orvo {

class LinkEngine;

// The register's clock: read with 0x60, which also brings the moment the
// clock may not be set back to; set with 0x65.
class ClockPanel : public QObject {
  Q_OBJECT
 public:
  ClockPanel(QGroupBox* group, LinkEngine& engine);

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
  void onClock(const QByteArray& payload);

  LinkEngine& engine_;
};

}  // namespace orvo
