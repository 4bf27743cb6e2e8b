// One service session on regsim's pseudo-terminal through the real window
// and QtSerialPort: the cashiers and the logo are each read, changed,
// written and read back equal, and every frame of their chains is checked.

#include "link/frame.h"
#include "link/texttable.h"
#include "params/cashiers.h"
#include "ui/cashierspanel.h"
#include "logo/logopicture.h"
#include "ui/logopanel.h"
#include "ui/logoview.h"
#include "regsimwindow.h"
#include "sim/simlogo.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

namespace orvo {
namespace {

using Session = testing::RegsimWindowTest;

QString hexFrame(std::uint8_t code, QByteArrayView payload) {
  return QString::fromLatin1(frameBytes(code, payload).toHex());
}

// The read requests of a chain: one index byte each, first to last.
QStringList indexRequests(std::uint8_t code, int first, int last) {
  QStringList out;
  for (int k = first; k <= last; ++k) {
    const char index = char(k);
    out << hexFrame(code, QByteArrayView(&index, 1));
  }
  return out;
}

TEST_F(Session, ReadsAndWritesCashiersAndLogoInOneSession) {
  start();
  enterServiceMode();
  readIdentity();
  EXPECT_EQ(serial_.takeWritten(), QStringList({"5f000202110d", "5f20000d"}));
  ASSERT_TRUE(get("gbOperators")->isEnabled());
  ASSERT_TRUE(get("GBLogo")->isEnabled());

  // Cashiers: what the register holds, in 17 exchanges.
  CashiersPanel& cashiers = form->cashiers();
  auto cashierFields = [&] {
    QStringList out;
    for (int k = 0; k < kCashierCount; ++k)
      out << cashiers.edtOp[size_t(k)]->text() << cashiers.edtOPass[size_t(k)]->text();
    out << cashiers.edtAdminPass->text() << cashiers.edtServicePass->text();
    return out;
  };
  ASSERT_TRUE(readWith("btnORead"));
  EXPECT_EQ(serial_.takeWritten(), indexRequests(0x90, 0, kCashierCount));
  EXPECT_EQ(cashiers.edtOp[0]->text(), QStringLiteral("Касир 1"));
  EXPECT_EQ(cashiers.edtOPass[0]->text(), "1001");
  EXPECT_EQ(cashiers.edtOp[15]->text(), QStringLiteral("Касир 16"));
  EXPECT_EQ(cashiers.edtAdminPass->text(), "20030101");
  ASSERT_TRUE(ownEnabled("btnOWrite"));

  // Changed and written: entry 0, then each entry the register asks for.
  QStringList expected;
  for (int k = 0; k < kCashierCount; ++k) {
    cashiers.edtOp[size_t(k)]->setText(QStringLiteral("Ђорђе %1").arg(k + 1));
    cashiers.edtOPass[size_t(k)]->setText(QString::number(87654300 + k));
  }
  cashiers.edtAdminPass->setText("4321");
  cashiers.edtServicePass->setText("99887766");
  expected << hexFrame(0x95, encodeAdminEntry("4321", "99887766").value());
  for (int k = 1; k <= kCashierCount; ++k)
    expected << hexFrame(0x95, encodeCashierEntry(k, QStringLiteral("Ђорђе %1").arg(k),
                                                  QString::number(87654300 + k - 1))
                                   .value());
  const QStringList written = cashierFields();
  click("btnOWrite");
  // The register does not acknowledge the last entry: the chain is over
  // once the tool has sent entry 16.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    const FrameBuffer tx = form->engine().snapshot().TxBuffer;
    return tx[1] == 0x95 && tx[3] == kCashierCount;
  }, 5000));
  EXPECT_EQ(serial_.takeWritten(), expected);
  EXPECT_TRUE(messenger.messages.isEmpty());
  EXPECT_EQ(status(), text::InServiceMode);
  for (int k = 0; k < kCashierCount; ++k) {
    cashiers.edtOp[size_t(k)]->clear();
    cashiers.edtOPass[size_t(k)]->clear();
  }
  cashiers.edtAdminPass->clear();
  cashiers.edtServicePass->clear();
  ASSERT_TRUE(readWith("btnORead"));
  EXPECT_EQ(serial_.takeWritten(), indexRequests(0x90, 0, kCashierCount));
  EXPECT_EQ(cashierFields(), written);

  // The logo: the register's picture in three blocks.
  LogoPanel& logo = form->logo();
  ASSERT_TRUE(readWith("btnLogoRead"));
  EXPECT_EQ(serial_.takeWritten(), indexRequests(0x50, 0, kLogoBlocks - 1));
  EXPECT_EQ(sampleLogo(logo.imgGraphLogo->picture()), SimLogo().bitmap);
  EXPECT_FALSE(logo.chbLogo->isChecked());
  ASSERT_TRUE(ownEnabled("btnLogoWrite"));

  // A picture loaded from a file, printing ticked, written block by block
  // as the register asks for them.
  QTemporaryDir dir;
  const QString file = dir.filePath("logo.png");
  QImage mine(96, 48, QImage::Format_RGB32);
  mine.fill(Qt::white);
  for (int x = 0; x < 96; ++x) mine.setPixel(x, (x * 5) % 48, qRgb(0, 0, 0));
  mine.setPixel(95, 47, qRgb(0, 0, 0));
  ASSERT_TRUE(mine.save(file));
  logo.setPictureChooser([&] { return file; });
  logo.chbLogo->setChecked(true);
  click("btnLogoOpen");
  click("btnLogoWrite");
  EXPECT_EQ(status(), text::Writing);
  ASSERT_TRUE(QTest::qWaitFor([&] { return status() == text::InServiceMode; }, 5000));
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
  QStringList blocks;
  for (int b = 0; b < kLogoBlocks; ++b) blocks << hexFrame(0x55, encodeLogoRecord(b, sampleLogo(mine), true));
  EXPECT_EQ(serial_.takeWritten(), blocks);

  logo.imgGraphLogo->setPicture(builtInLogo());
  logo.chbLogo->setChecked(false);
  ASSERT_TRUE(readWith("btnLogoRead"));
  EXPECT_EQ(serial_.takeWritten(), indexRequests(0x50, 0, kLogoBlocks - 1));
  EXPECT_EQ(sampleLogo(logo.imgGraphLogo->picture()), sampleLogo(mine));
  EXPECT_TRUE(logo.chbLogo->isChecked());

  leaveServiceMode();
  EXPECT_EQ(serial_.takeWritten(), QStringList{"5f10000d"});
  EXPECT_TRUE(messenger.messages.isEmpty());
}

}  // namespace
}  // namespace orvo
