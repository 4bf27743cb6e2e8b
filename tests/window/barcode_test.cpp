#include "ui/pretraga.h"
#include "link/texttable.h"
#include "windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

class Scanner : public WindowTest {
 public:
  void SetUp() override {
    WindowTest::SetUp();
    MemoryPort::connectPair(scanner, gun);
    gun.open();
  }
  void scan(const QByteArray& bytes) {
    gun.write(bytes);
    settle();
  }
  QString barcodeField() { return form->articles().edtBarkod->text(); }
  MemoryPort gun;
};

TEST_F(Scanner, CodesReachTheEditorAndTheSearchWindow) {
  click("btnBCCom");
  EXPECT_EQ(get<QPushButton>("btnBCCom")->text(), text::ClosePort);
  TfrmTrazi& search = form->searchWindow();
  search.rbNaziv->setChecked(true);
  scan("12");
  EXPECT_TRUE(barcodeField().isEmpty());
  scan("3\r\n");
  EXPECT_EQ(barcodeField(), "123");
  EXPECT_EQ(search.EdtTrazi->text(), "123");
  EXPECT_TRUE(search.rbBarKod->isChecked());
  // A code longer than the typing limit is put in whole.
  scan("123456789012345678\r\n");
  EXPECT_EQ(barcodeField(), "123456789012345678");
  // A lone end mark empties both fields.
  scan("\r\n");
  EXPECT_TRUE(barcodeField().isEmpty());
  EXPECT_TRUE(search.EdtTrazi->text().isEmpty());
  // A code that ends otherwise is not taken.
  scan("77\n\r");
  EXPECT_TRUE(barcodeField().isEmpty());
}

// A scan whose LF was lost, followed by the next scan, is not taken as one
// code with a CR inside; the scan after it reads normally.
TEST_F(Scanner, CodeHoldingAControlByteIsNotTaken) {
  click("btnBCCom");
  scan("111\r\n");
  scan("8601\r");
  scan("8602\r\n");
  EXPECT_EQ(barcodeField(), "111");
  EXPECT_EQ(form->searchWindow().EdtTrazi->text(), "111");
  scan("86\t03\r\n");
  EXPECT_EQ(barcodeField(), "111");
  scan("8604\r\n");
  EXPECT_EQ(barcodeField(), "8604");
}

TEST_F(Scanner, ClosingKeepsWhatWasReceived) {
  click("btnBCCom");
  scan("45");
  click("btnBCCom");
  EXPECT_EQ(get<QPushButton>("btnBCCom")->text(), text::OpenPort);
  click("btnBCCom");
  scan("6\r\n");
  EXPECT_EQ(barcodeField(), "456");
}

TEST_F(Scanner, FailedOpenShowsThePortsMessage) {
  scanner.setOpenFailure({PortError::OpenFailed, 16, {}});
  click("btnBCCom");
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text, "Ne mogu da otvorim com port (win error code: 16)");
  EXPECT_EQ(get<QPushButton>("btnBCCom")->text(), text::OpenPort);
}

TEST_F(Scanner, ScannedCodeFindsItsRow) {
  form->articles().table().setCell(2, 42, "4711");
  click("btnBCCom");
  scan("4711\r\n");
  TfrmTrazi& search = form->searchWindow();
  search.BtnTraziClick();
  EXPECT_EQ(form->articles().currentRow(), 42);
  EXPECT_EQ(search.LblTrazi->text(), QString::fromUtf8("Пронађен артикал"));
}

}  // namespace
