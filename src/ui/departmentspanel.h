#pragma once
#include "ui/shownreads.h"
#include "params/departments.h"

#include <QObject>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class WriteFeedback;

class DepartmentsExchange;

// The ten departments, each a name, a price and a tax letter: read with
// 0xA0, written with 0xA5 in one frame.
class DepartmentsPanel : public QObject {
  Q_OBJECT
 public:
  DepartmentsPanel(QGroupBox* group, DepartmentsExchange& exchange, const ShownReads* shown = nullptr);

  void setCaptions();
  void startup();  // the tax lists filled, each on its first letter
  void btnSTReadClick();
  void btnSTWriteClick();

  static constexpr int kRows = 10;
  QGroupBox* gbStands;
  QLabel* Label4;  // number column
  QLabel* Label5;  // name column
  // Row d holds department d; the controls are named edtS<d+1>Name and so on.
  std::array<QLabel*, kRows> rowLabels{};
  std::array<QLineEdit*, kRows> names{};
  std::array<QLineEdit*, kRows> prices{};
  std::array<QComboBox*, kRows> taxLists{};
  QPushButton* btnSTRead;
  QPushButton* btnSTWrite;

 private:
  void showRows(const DepartmentRows& rows);

  DepartmentsExchange& exchange_;
  WriteFeedback* feedback_ = nullptr;  // marks a refused field, signs a write done
};

}  // namespace orvo
