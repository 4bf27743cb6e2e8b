#pragma once
#include "exchange/exchange.h"
#include "params/departments.h"

#include <optional>

namespace orvo {

// The ten departments: read with one armed 0xA0 request, written with one
// 0xA5 frame sent once. Prices are texts with the locale's separator, in
// hundredths or whole units as the register's decimals setting says.
class DepartmentsExchange : public Exchange {
  Q_OBJECT
 public:
  explicit DepartmentsExchange(LinkEngine& engine, QObject* parent = nullptr);
  ~DepartmentsExchange() override;

  void read();
  // Refused, with the dialog shown and nothing sent, when a row fails its
  // check; the field names the value at fault.
  void write(const DepartmentRows& rows);

  // The rows of the last 0xA0 answer, asked for or not.
  const std::optional<DepartmentRows>& lastRead() const { return last_; }

 signals:
  // Inside the answer's handler, after the progress bar is full and before
  // it empties: the moment the window fills its rows.
  void rowsRead(const orvo::DepartmentRows& rows);
  // After the answer has been shown: the write may follow.
  void writeEnabled();

 private:
  void onDepartments(const QByteArray& payload);

  std::optional<DepartmentRows> last_;
  bool reading_ = false;
};

}  // namespace orvo
