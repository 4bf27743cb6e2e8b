// The real window with its real modal message dialog: a response handler's
// dialog runs a nested event loop while the register's next answer arrives.

#include "link/texttable.h"
#include "modalmessenger.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QTest>

using namespace orvo;

namespace {

class ModalWindow : public orvo::testing::WindowTest {
 public:
  ModalWindow() { messengerSeam = &modal; }
  void SetUp() override {
    WindowTest::SetUp();
    modal.attach(*form->Dialog);
  }
  void answerAfter(int ms) {
    SimLinkOptions options;
    options.answerDelayMs = ms;
    link.setOptions(options);
  }
  bool quiet() { return modal.openDialogs() == 0; }

  orvo::testing::ModalMessenger modal;
};

// The tax-rate read pressed twice: the second answer comes while the first
// answer's dialog is open. It is read once that dialog closes, and nothing is
// left on the line to spoil the next read.
TEST_F(ModalWindow, AnswerBehindAHandlersDialogIsReadWhenItCloses) {
  enterServiceMode();
  answerAfter(300);
  modal.openMs = 500;
  click("btnTGRead");
  QTest::qWait(100);  // a second press, as a hand makes it
  click("btnTGRead");
  ASSERT_TRUE(waitFor([&] { return modal.messages.size() == 2 && quiet(); }, 3000))
      << modal.messages.size() << " of 2 answers handled";
  const QString changes = text::TaxChangesPrefix + "30" + text::TimesSuffix;
  EXPECT_EQ(modal.messages[0].text, changes);
  EXPECT_EQ(modal.messages[1].text, changes);
  // The second answer waited for the first dialog and its handler.
  EXPECT_GE(modal.messages[1].shownAtMs - modal.messages[0].shownAtMs, modal.openMs - 50);
  EXPECT_EQ(tool.bytesWaiting(), 0);
  EXPECT_EQ(form->engine().snapshot().RxCount, 0);

  // The next read is answered on its first transmission.
  sent();
  const qint64 start = modal.elapsed();
  click("btnRead");
  ASSERT_TRUE(waitFor([&] { return !get<QLineEdit>("edtFP_Ser_No")->text().isEmpty(); }, 2000));
  EXPECT_LT(modal.elapsed() - start, 1500);
  EXPECT_EQ(sent(), QByteArray::fromHex("5f20000d"));
  EXPECT_EQ(modal.messages.size(), 2);
}

// Entering service mode pressed twice while the register refuses: both
// refusals are shown, and the next press, which the register grants, enters
// service mode instead of timing out on a stale answer.
TEST_F(ModalWindow, ServiceModePressedTwiceAfterARefusal) {
  openPort();
  reg.refusals = 2;
  answerAfter(300);
  modal.openMs = 500;
  click("btnServiceMode");
  QTest::qWait(100);  // a second press, as a hand makes it
  click("btnServiceMode");
  ASSERT_TRUE(waitFor([&] { return modal.messages.size() == 2 && quiet(); }, 3000))
      << modal.messages.size() << " of 2 refusals shown";
  EXPECT_EQ(modal.messages[0].text, text::TryAgain);
  EXPECT_EQ(modal.messages[1].text, text::TryAgain);
  EXPECT_EQ(tool.bytesWaiting(), 0);

  click("btnServiceMode");
  ASSERT_TRUE(waitFor([&] { return form->registerState().serviceModeActive; }, 2000));
  EXPECT_EQ(modal.messages.size(), 2);
  EXPECT_FALSE(form->engine().snapshot().timerActive);
}

}  // namespace
