// Merchant data through the real window against the simulated register.

#include "demowindow.h"
#include "link/frame.h"
#include "link/texttable.h"
#include "params/merchant.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QKeyEvent>

#include <vector>

using namespace orvo;

namespace {

// Screen order of the boxes.
const char* const kBoxes[] = {"edtDZL_Name", "edtPr_Name", "edtDZL_Addr", "edtPr_Tel", "edtDZL_Bulstat"};

class Merchant : public orvo::testing::WindowTest {
 public:
  QLineEdit* box(const char* name) { return get<QLineEdit>(name); }
  QStringList boxes() {
    QStringList out;
    for (const char* n : kBoxes) out << box(n)->text();
    return out;
  }
  void fill(const QStringList& values) {
    for (int i = 0; i < 5; ++i) box(kBoxes[i])->setText(values[i]);
  }
  // Presses the read and waits for the answer.
  void read() {
    sent();
    click("btnCompanyRead");
    EXPECT_EQ(sent().toHex(), "5f30000d");
    ASSERT_TRUE(waitFor([&] { return form->engine().snapshot().RxCount == 0 && !form->engine().snapshot().RequestPending; }));
    settle();
  }
  QString status() { return get<QLabel>("Status")->text(); }
  int progress() { return get<QProgressBar>("PBar")->value(); }
};

// The 99-byte write frame holding the given fields at their record offsets.
QByteArray writeFrame(std::vector<std::pair<int, QByteArray>> fields) {
  QByteArray p(95, '\0');
  for (const auto& [at, bytes] : fields) p.replace(at, bytes.size(), bytes);
  return frameBytes(0x35, p);
}

TEST_F(Merchant, ReadShowsTheRegisterWriteSendsTheRecordReadBackEqual) {
  reg.merchant.record = encodeMerchant({QString::fromUtf8("ТРГОВАЦ"), "PREMISES", "ADDRESS 5", "011/22",
                                        "777"}).payload;
  enterServiceMode();
  EXPECT_FALSE(ownEnabled("btnCompanyWrite"));
  sent();
  click("btnCompanyRead");
  EXPECT_EQ(sent().toHex(), "5f30000d");
  EXPECT_EQ(status(), text::Reading);
  ASSERT_TRUE(waitFor([&] { return ownEnabled("btnCompanyWrite"); }));
  EXPECT_EQ(boxes(), QStringList({QString::fromUtf8("ТРГОВАЦ"), "PREMISES", "ADDRESS 5", "011/22", "777"}));
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_EQ(progress(), 0);
  EXPECT_FALSE(form->engine().snapshot().timerActive);

  fill({"NAME", QString::fromUtf8("ОБЈЕКАТ"), "", "064", "12345678"});
  click("btnCompanyWrite");
  EXPECT_EQ(sent().toHex(' '), writeFrame({{0, "\xCE\xC1\xA3\xC5\xCA\xC0\xD2"}, {19, "064"}, {38, "NAME"},
                                           {76, "12345678"}}).toHex(' '));
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_EQ(progress(), 0);
  EXPECT_TRUE(ownEnabled("btnCompanyWrite"));  // the write leaves it on
  EXPECT_FALSE(form->engine().snapshot().RequestPending);  // nothing is awaited
  EXPECT_TRUE(messenger.messages.isEmpty());

  fill({"", "", "x", "", ""});
  read();
  EXPECT_EQ(boxes(), QStringList({"NAME", QString::fromUtf8("ОБЈЕКАТ"), "", "064", "12345678"}));
}

TEST_F(Merchant, WriteSendsExactlyTheFieldsOrRefuses) {
  struct Case {
    QStringList boxes;  // screen order
    std::vector<std::pair<int, QByteArray>> fields;
    bool refused;
  };
  const std::vector<Case> cases = {
      // Only the number: four fields of zeros and 31 32 33 34 at offset 76.
      {{"", "", "", "", "1234"}, {{76, "1234"}}, false},
      {{QString(18, 'N'), QString(18, 'P'), QString(18, 'A'), QString(18, 'T'), QString(18, '9')},
       {{0, QByteArray(18, 'P')}, {19, QByteArray(18, 'T')}, {38, QByteArray(18, 'N')},
        {57, QByteArray(18, 'A')}, {76, QByteArray(18, '9')}}, false},
      // An empty number refuses the write whatever the other boxes hold.
      {{"NAME", "PREM", "ADDR", "TEL", ""}, {}, true},
      {{"", "", "", "", ""}, {}, true},
      // Text put into a box past its validator: a line end never goes out.
      {{"NAME\r\n", "", "", "", "1"}, {}, true},
      {{"", "", "", "", QString::fromUtf8("Ω1")}, {}, true},
  };
  enterServiceMode();
  read();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boxes.join('|').toStdString());
    messenger.messages.clear();
    fill(c.boxes);
    click("btnCompanyWrite");
    settle();
    if (c.refused) {
      EXPECT_TRUE(sent().isEmpty());
      ASSERT_EQ(messenger.messages.size(), 1);
      EXPECT_EQ(messenger.messages[0].title, text::TitleError);
      EXPECT_EQ(messenger.messages[0].text, text::DataError);
      EXPECT_EQ(retransmitLength(form->engine().snapshot().TxBuffer), 0);  // nothing left for a resend
    } else {
      EXPECT_EQ(sent().toHex(' '), writeFrame(c.fields).toHex(' '));
      EXPECT_TRUE(messenger.messages.isEmpty());
    }
    EXPECT_EQ(boxes(), c.boxes);
    EXPECT_EQ(status(), text::InServiceMode);
    EXPECT_EQ(progress(), 0);
    EXPECT_TRUE(ownEnabled("btnCompanyWrite"));
  }
  // What the register stored is the last accepted write.
  EXPECT_EQ(decodeMerchant(reg.merchant.record).statNo, QString(18, '9'));
}

TEST_F(Merchant, AnswerFieldsShowEighteenBytes) {
  enterServiceMode();
  fill({"OLD", "OLD", "OLD", "OLD", "OLD"});
  QByteArray record(95, '\0');
  record.replace(76, 19, QByteArray(18, '5') + 'X');  // a non-zero 19th byte
  record.replace(0, 19, QByteArray(19, 'P'));
  record.replace(38, 2, "NM");
  regEnd.write(frameBytes(0x30, record));
  settle();
  // The phone and the address are 19 zero bytes: their boxes empty.
  EXPECT_EQ(boxes(), QStringList({"NM", QString(18, 'P'), "", "", QString(18, '5')}));
  EXPECT_TRUE(ownEnabled("btnCompanyWrite"));
}

// A line end stored in the register is shown as it came, and a write of it
// is refused instead of sending it on.
TEST_F(Merchant, ControlByteFromTheRegisterIsNotWrittenBack) {
  enterServiceMode();
  QByteArray record(95, '\0');
  record.replace(76, 4, "12\n3");
  regEnd.write(frameBytes(0x30, record));
  settle();
  EXPECT_EQ(box("edtDZL_Bulstat")->text(), "12\n3");
  sent();
  click("btnCompanyWrite");
  settle();
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::DataError);
}

TEST_F(Merchant, ReadOutsideServiceModeSendsNothing) {
  openPort();
  get<QPushButton>("btnCompanyRead")->setEnabled(true);
  get<QPushButton>("btnCompanyWrite")->setEnabled(true);
  fill({"A", "B", "C", "D", "E"});
  sent();
  click("btnCompanyRead");
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text, text::NotInServiceMode);
  // The write outside service mode does nothing and says nothing.
  click("btnCompanyWrite");
  EXPECT_TRUE(sent().isEmpty());
  EXPECT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(boxes(), QStringList({"A", "B", "C", "D", "E"}));
}

TEST_F(Merchant, UnansweredReadIsResentThenGivenUp) {
  enterServiceMode();
  SimLinkOptions o;
  o.dropAnswers = 4;
  link.setOptions(o);
  link.resetCounters();
  fill({"A", "B", "C", "D", "E"});
  sent();
  click("btnCompanyRead");
  EXPECT_EQ(sent().toHex(), "5f30000d");
  for (int resend = 0; resend < 3; ++resend) {
    settle();
    form->engine().TimerTimer();
    EXPECT_EQ(sent().toHex(), "5f30000d") << resend;
  }
  settle();
  form->engine().TimerTimer();
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::NoResponse);
  EXPECT_EQ(boxes(), QStringList({"A", "B", "C", "D", "E"}));
  EXPECT_FALSE(ownEnabled("btnCompanyWrite"));
  EXPECT_EQ(retransmitLength(form->engine().snapshot().TxBuffer), 0);
}

// The register does not answer a write; an answer under the write's code is
// not taken, and a pulled cable only brings the port's message.
TEST_F(Merchant, WriteAnswersAndAPulledCableChangeNothing) {
  enterServiceMode();
  read();
  const QStringList shown = boxes();
  regEnd.write(frameBytes(0x35, QByteArray(95, 'Z')));
  settle();
  EXPECT_EQ(boxes(), shown);
  EXPECT_TRUE(messenger.messages.isEmpty());

  regEnd.pullCable();
  settle();
  messenger.messages.clear();
  click("btnCompanyWrite");
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_TRUE(messenger.messages[0].text.startsWith("WriteFile function failed"));
  EXPECT_EQ(boxes(), shown);
  EXPECT_TRUE(form->isVisible());
}

// Typing takes at most 18 characters, each with a Windows-1251 byte.
TEST_F(Merchant, BoxesTakeEighteenWindows1251Characters) {
  for (const char* name : kBoxes) {
    QLineEdit* e = box(name);
    e->clear();
    for (const QChar ch : QString::fromUtf8("ΩАБ") + QString(20, '1')) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(e, &key);
    }
    EXPECT_EQ(e->text(), QString::fromUtf8("АБ") + QString(16, '1')) << name;
  }
}

TEST_F(Merchant, CaptionsAndTabOrder) {
  namespace c = text::caption;
  const std::pair<const char*, QString> captions[] = {
      {"lblDZL_Name", c::MerchantName}, {"lblPr_Name", c::PremisesName},
      {"lblDZL_Addr", c::MerchantAddress}, {"lblPr_Tel", c::MerchantPhone},
      {"lblDZL_Bulstat", c::MerchantStatNo}, {"btnCompanyRead", c::ReadButton},
      {"btnCompanyWrite", c::WriteButton}};
  for (const auto& [name, expected] : captions) {
    QWidget* w = get(name);
    const QString shown = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                   : qobject_cast<QPushButton*>(w)->text();
    EXPECT_EQ(shown, expected) << name;
  }
  // Each box lies under its caption, in screen order.
  int last = -1;
  for (const char* n : kBoxes) {
    EXPECT_GT(box(n)->y(), last) << n;
    last = box(n)->y();
  }
  // The keyboard: number, name, address, premises, telephone.
  QWidget* w = box("edtDZL_Bulstat");
  for (const char* next : {"edtDZL_Name", "edtDZL_Addr", "edtPr_Name", "edtPr_Tel"}) {
    w = w->nextInFocusChain();
    EXPECT_EQ(w->objectName(), next);
  }
}

// "DEMO" serves the merchant data: read, write and read back.
TEST(MerchantDemo, ReadWriteReadBack) {
  orvo::testing::DemoWindow demo(false);
  TMainForm& form = *demo.form;
  auto& messenger = demo.messenger;
  auto pump = [&] { demo.pump(); };
  ASSERT_TRUE(form.registerState().serviceModeActive);
  auto* number = form.findChild<QLineEdit*>("edtDZL_Bulstat");
  form.findChild<QPushButton*>("btnCompanyRead")->click();
  pump();
  EXPECT_EQ(number->text(), "12345678");
  number->setText("87654321");
  form.findChild<QPushButton*>("btnCompanyWrite")->click();
  pump();
  number->clear();
  form.findChild<QPushButton*>("btnCompanyRead")->click();
  pump();
  EXPECT_EQ(number->text(), "87654321");
  EXPECT_TRUE(messenger.messages.isEmpty());
}

}  // namespace
