// One service session on regsim's pseudo-terminal through the real window
// and QtSerialPort: merchant data, receipt messages, departments and the
// clock are each read, changed, written and read back equal, and every
// frame the tool puts on the line is checked.

#include "link/frame.h"
#include "link/texttable.h"
#include "params/clock.h"
#include "params/departments.h"
#include "ui/departmentspanel.h"
#include "params/merchant.h"
#include "params/receiptmessages.h"
#include "regsimwindow.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>
#include <cstdlib>

namespace orvo {
namespace {

using Session = testing::RegsimWindowTest;

// Expected frames are built with the tool's own framing, while the short requests below are spelt
// out in hex, so the framing is also held against fixed bytes.
QString hexFrame(std::uint8_t code, QByteArrayView payload) {
  return QString::fromLatin1(frameBytes(code, payload).toHex());
}

TEST_F(Session, ReadsAndWritesMerchantMessagesDepartmentsAndClockInOneSession) {
  start();
  enterServiceMode();
  readIdentity();
  // A frame is 5f, the code, the payload length, the payload and 0d: the first carries two bytes,
  // 02 11, and the identity request none, hence its length 00.
  EXPECT_EQ(serial_.takeWritten(), QStringList({"5f000202110d", "5f20000d"}));

  // Merchant data: the five boxes in screen order.
  const char* merchantBoxes[] = {"edtDZL_Name", "edtPr_Name", "edtDZL_Addr", "edtPr_Tel", "edtDZL_Bulstat"};
  auto merchantShown = [&] {
    QStringList out;
    for (const char* box : merchantBoxes) out << get<QLineEdit>(box)->text();
    return out;
  };
  ASSERT_TRUE(readWith("btnCompanyRead"));
  EXPECT_EQ(serial_.takeWritten(), QStringList{"5f30000d"});
  EXPECT_EQ(get<QLineEdit>("edtDZL_Name")->text(), QString::fromUtf8("ДЕМО ТРГОВИНА"));
  EXPECT_EQ(get<QLineEdit>("edtDZL_Bulstat")->text(), "12345678");
  // The write button has to be enabled by the read; this is checked before the boxes are changed.
  ASSERT_TRUE(ownEnabled("btnCompanyWrite"));

  const MerchantData merchant{QString::fromUtf8("НОВИ ТРГОВАЦ J"), QString::fromUtf8("ПРОДАВНИЦА 2"),
                              QString::fromUtf8("ЊЕГОШЕВА 17"), "011/555-0101", "99887766"};
  // Same order as merchantBoxes, because the index k pairs each value with its box below, and
  // merchantShown returns the boxes in that order too.
  const QStringList merchantTyped = {merchant.name, merchant.premises, merchant.address, merchant.phone,
                                     merchant.statNo};
  for (int k = 0; k < 5; ++k) get<QLineEdit>(merchantBoxes[k])->setText(merchantTyped[k]);
  click("btnCompanyWrite");
  EXPECT_EQ(serial_.takeWritten(), QStringList{hexFrame(0x35, encodeMerchant(merchant).payload)});
  EXPECT_EQ(status(), text::InServiceMode);
  // Emptied so that the comparison after the next read can pass only with values that came back
  // from the register.
  for (const char* box : merchantBoxes) get<QLineEdit>(box)->clear();
  // The register takes the write before the read that follows it on the line.
  ASSERT_TRUE(readWith("btnCompanyRead"));
  EXPECT_EQ(serial_.takeWritten(), QStringList{"5f30000d"});
  EXPECT_EQ(merchantShown(), merchantTyped);

  // Receipt messages: a line can be edited while its box is ticked.
  struct Line {
    const char* edit;
    const char* box;
  };
  const Line lines[kMessageLines] = {
      {"edtFTop", "chbFTop"}, {"edtSTop", "chbSTop"}, {"edtFBottom", "chbFBottom"}, {"edtSBottom", "chbSBottom"}};
  // Besides collecting the four lines, every call checks that each edit is enabled exactly when
  // its box is ticked.
  auto messagesShown = [&] {
    MessageLines out;
    for (int k = 0; k < kMessageLines; ++k) {
      auto* box = get<QCheckBox>(lines[k].box);
      EXPECT_EQ(get<QLineEdit>(lines[k].edit)->isEnabled(), box->isChecked()) << k;
      out[size_t(k)] = {get<QLineEdit>(lines[k].edit)->text(), box->isChecked()};
    }
    return out;
  };
  ASSERT_TRUE(readWith("btnReadCliche"));
  EXPECT_EQ(serial_.takeWritten(), QStringList{"5f40000d"});
  // The fourth line has a text but is not printed: the text and its tick are held apart, and a
  // read must bring back both.
  const MessageLines registers = {{{QString::fromUtf8("ДОБРО ДОШЛИ"), true},
                                   {QString(), false},
                                   {QString::fromUtf8("ХВАЛА НА ПОСЕТИ"), true},
                                   {QString::fromUtf8("ДОЂИТЕ ПОНОВО"), false}}};
  EXPECT_EQ(messagesShown(), registers);
  ASSERT_TRUE(ownEnabled("btnWriteCliche"));

  // Every box turned over; each text typed while its line is open.
  const MessageLines mine = {{{QString::fromUtf8("ДОБАР ДАН"), false},
                              {QString::fromUtf8("ФИСКАЛНИ РАЧУН"), true},
                              {QString::fromUtf8("ХВАЛА"), false},
                              {QString::fromUtf8("ЋЕВАПИ J"), true}}};
  for (int k = 0; k < kMessageLines; ++k) {
    auto* box = get<QCheckBox>(lines[k].box);
    auto* edit = get<QLineEdit>(lines[k].edit);
    // A line that the read left unticked is opened first. The second line is ticked here and stays
    // so, as its printed is true; the first is already ticked, takes its text and is unticked
    // afterwards.
    if (!box->isChecked()) box->click();
    ASSERT_TRUE(edit->isEnabled()) << k;
    edit->setText(mine[size_t(k)].text);
    // Unticked only after the text is in, and the text must survive it: the expected frame below
    // is encoded from mine, with the texts of the unprinted lines included.
    if (!mine[size_t(k)].printed) box->click();
  }
  click("btnWriteCliche");
  EXPECT_EQ(serial_.takeWritten(), QStringList{hexFrame(0x45, encodeMessages(mine).payload)});
  for (const Line& line : lines) {
    // Ticking all four puts the first and third boxes at odds with mine, so the read has to
    // restore ticks as well as texts.
    get<QCheckBox>(line.box)->setChecked(true);
    get<QLineEdit>(line.edit)->clear();
  }
  ASSERT_TRUE(readWith("btnReadCliche"));
  EXPECT_EQ(serial_.takeWritten(), QStringList{"5f40000d"});
  EXPECT_EQ(messagesShown(), mine);

  // Departments: ten rows of name, price and tax letter.
  DepartmentsPanel& departments = form->departments();
  // Gives the rows as the widgets show them, with the tax letter as its index in the list.
  auto departmentsShown = [&] {
    DepartmentRows out;
    for (int d = 0; d < kDepartments; ++d)
      out[size_t(d)] = {departments.names[size_t(d)]->text(), departments.prices[size_t(d)]->text(),
                        departments.taxLists[size_t(d)]->currentIndex()};
    return out;
  };
  ASSERT_TRUE(readWith("btnSTRead"));
  EXPECT_EQ(serial_.takeWritten(), QStringList{"5fa0000d"});
  EXPECT_EQ(departments.names[0]->text(), QString::fromUtf8("ОДЕЉЕЊЕ 0"));
  EXPECT_EQ(departments.prices[9]->text(), "0");
  ASSERT_TRUE(ownEnabled("btnSTWrite"));

  // Each row differs in name and price: row 3 gets 300.25 and tax index 5. The index falls from 8
  // in row 0 to 0 in row 8 and is 8 again in row 9, so ten rows cover all nine letters.
  DepartmentRows rows;
  for (int d = 0; d < kDepartments; ++d)
    rows[size_t(d)] = {QString::fromUtf8("ОДЕЉ %1").arg(d), QStringLiteral("%1.25").arg(d * 100), 8 - d % 9};
  for (int d = 0; d < kDepartments; ++d) {
    departments.names[size_t(d)]->setText(rows[size_t(d)].name);
    departments.prices[size_t(d)]->setText(rows[size_t(d)].price);
    departments.taxLists[size_t(d)]->setCurrentIndex(rows[size_t(d)].taxIndex);
  }
  click("btnSTWrite");
  // Encoded with the fractions setting the window holds for this register, as the prices have
  // decimals. The valid flag is asserted first, so that a payload that failed to encode is not
  // compared with the line.
  const DepartmentPayload departmentsSent = encodeDepartments(rows, form->registerState().fractionsSetting, '.');
  ASSERT_TRUE(departmentsSent.valid);
  EXPECT_EQ(serial_.takeWritten(), QStringList{hexFrame(0xA5, departmentsSent.payload)});
  ASSERT_TRUE(messenger.messages.isEmpty()) << messenger.messages.first().text.toStdString();
  // Index 0 is also what row 8 was given, so for that row only the name and price show that the
  // read filled it; the other nine need their index restored too.
  for (int d = 0; d < kDepartments; ++d) {
    departments.names[size_t(d)]->clear();
    departments.prices[size_t(d)]->clear();
    departments.taxLists[size_t(d)]->setCurrentIndex(0);
  }
  ASSERT_TRUE(readWith("btnSTRead"));
  EXPECT_EQ(serial_.takeWritten(), QStringList{"5fa0000d"});
  const DepartmentRows back = departmentsShown();
  // Compared field by field with the row number, so a failure names the row and the value that
  // differ.
  for (int d = 0; d < kDepartments; ++d) {
    EXPECT_EQ(back[size_t(d)].name, rows[size_t(d)].name) << d;
    EXPECT_EQ(back[size_t(d)].price, rows[size_t(d)].price) << d;
    EXPECT_EQ(back[size_t(d)].taxIndex, rows[size_t(d)].taxIndex) << d;
  }

  // The clock: regsim's runs with the PC's, its lower bound fixed.
  auto* date = get<QDateEdit>("dtpSetDate");
  auto* time = get<QTimeEdit>("dtpSetTime");
  // A date far from today, so the check after the read fails if the picker was not filled.
  date->setDate(QDate(2001, 1, 1));
  ASSERT_TRUE(readWith("btnReadDateTime"));
  EXPECT_EQ(serial_.takeWritten(), QStringList{"5f60000d"});
  // One day of tolerance, since midnight may pass between the register's answer and this line.
  EXPECT_LE(std::abs(date->date().daysTo(QDate::currentDate())), 1);
  const QDateTime bound = form->registerState().clockLowerBound;
  // The bound comes with the register's state and not from the pickers, which show the running
  // clock.
  EXPECT_EQ(bound.date(), QDate(2024, 1, 1));
  EXPECT_EQ(bound.time(), QTime(8, 0));
  ASSERT_TRUE(ownEnabled("btnWriteDateTime"));

  date->setDate(QDate(2031, 7, 8));
  time->setTime(QTime(9, 10, 0));
  click("btnWriteDateTime");
  // Five payload bytes whose hex digits read as decimal: day 08, month 07, year 31, hour 09,
  // minute 10. The year has two digits, and no seconds are sent.
  EXPECT_EQ(serial_.takeWritten(), QStringList{"5f6505" "0807310910" "0d"});
  ASSERT_TRUE(messenger.messages.isEmpty()) << messenger.messages.first().text.toStdString();
  // Both pickers are moved off the written values, or the comparison below would pass on what was
  // typed.
  date->setDate(QDate(2001, 1, 1));
  time->setTime(QTime(0, 0));
  ASSERT_TRUE(readWith("btnReadDateTime"));
  EXPECT_EQ(serial_.takeWritten(), QStringList{"5f60000d"});
  // The register's clock runs on from the moment set; seconds are not carried.
  EXPECT_EQ(date->date(), QDate(2031, 7, 8));
  // Holds while the read is answered before the register's clock reaches 09:11.
  EXPECT_EQ(time->time(), QTime(9, 10));

  leaveServiceMode();
  // Leaving service mode puts a single frame without payload on the line, and nothing else has
  // been sent since the last clock read.
  EXPECT_EQ(serial_.takeWritten(), QStringList{"5f10000d"});
  EXPECT_TRUE(messenger.messages.isEmpty());
}

}  // namespace
}  // namespace orvo
