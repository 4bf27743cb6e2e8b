// "Затвори порт" pressed while a request or a chain waits: everything the
// request held ends at once, nothing more goes out, no dialog comes for it,
// and the reopened port starts afresh.

#include "exchange/articlesexchange.h"
#include "exchange/logoexchange.h"
#include "exchange/taxratesexchange.h"
#include "link/servicemode.h"
#include "link/texttable.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

class PortClose : public WindowTest {
 public:
  // Every control of the enable table, by name, as the window holds it now.
  QMap<QString, bool> tableControls() {
    QMap<QString, bool> out;
    for (const StateRow& row : kStateTable) out[row.control] = ownEnabled(row.control);
    return out;
  }
  // What the table's port-closed column makes of the controls as they were.
  static QMap<QString, bool> afterPortClosed(QMap<QString, bool> before) {
    for (const StateRow& row : kStateTable) {
      const Switch s = row.column[int(LinkEvent::PortClosed)];
      if (s == Switch::On) before[row.control] = true;
      if (s == Switch::Off) before[row.control] = false;
    }
    return before;
  }
};

TEST_F(PortClose, ClosingDuringARequestEndsItAtOnce) {
  struct Case {
    const char* what;
    const char* button;
    Code code;     // the request that closes the port when the register gets it
    int at;        // ... the at-th of them
    bool cancel;   // "Прекини" pressed just before the close
    std::function<Exchange&(TMainForm&)> exchange;
  } cases[] = {
      {"article write", "btnAWrite", Code::WriteArticle, 300, false,
       [](TMainForm& f) -> Exchange& { return f.articlesExchange(); }},
      {"article read", "btnARead", Code::ReadArticle, 300, false,
       [](TMainForm& f) -> Exchange& { return f.articlesExchange(); }},
      {"tax-rate read", "btnTGRead", Code::ReadTaxRates, 1, false,
       [](TMainForm& f) -> Exchange& { return f.taxRatesExchange(); }},
      // The cancelled answer never comes: the next port's first answer is
      // not taken for it.
      {"article read, cancelled, then closed", "btnARead", Code::ReadArticle, 20, true,
       [](TMainForm& f) -> Exchange& { return f.articlesExchange(); }},
      // The logo write's blocks go out once, with no time-out: nothing is
      // pending on the link while the register is asked for the next one.
      {"logo write", "btnLogoWrite", Code::WriteLogo, 1, false,
       [](TMainForm& f) -> Exchange& { return f.logoExchange(); }},
  };
  readyForArticles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.code == Code::WriteLogo) {
      // The ticked print box enables the logo write in service mode.
      if (get<QCheckBox>("chbLogo")->isChecked()) click("chbLogo");
      click("chbLogo");
    }
    ASSERT_EQ(get<QPushButton>("btnServiceMode")->text(), text::LeaveServiceMode);
    ASSERT_TRUE(ownEnabled(c.button));
    const QMap<QString, bool> before = tableControls();
    int seen = 0;
    qsizetype sentAtClose = -1;
    QObject::connect(&link, &SimLink::frameReceived, form.get(), [&](quint8 code, const QByteArray&) {
      if (code != byteOf(c.code) || ++seen != c.at) return;
      if (c.cancel) click("btnOtkaz");
      click("btnCOM");
      sentAtClose = tool.written().size();
    });
    click(c.button);
    ASSERT_TRUE(waitFor([&] { return sentAtClose >= 0; }, 30000));
    QObject::disconnect(&link, &SimLink::frameReceived, form.get(), nullptr);
    settle();

    EXPECT_FALSE(tool.isOpen());
    EXPECT_EQ(get<QPushButton>("btnCOM")->text(), text::OpenPort);
    const LinkSnapshot s = form->engine().snapshot();
    EXPECT_FALSE(s.RequestPending);
    EXPECT_FALSE(s.timerActive);
    EXPECT_FALSE(s.CancelRequested);
    EXPECT_FALSE(c.exchange(*form).busy());
    EXPECT_EQ(c.exchange(*form).lastOutcome().kind, Outcome::Cancelled);
    EXPECT_FALSE(get("btnOtkaz")->isVisible());
    EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
    EXPECT_EQ(get<QLabel>("Status")->text(), QString());
    EXPECT_EQ(tableControls(), afterPortClosed(before));
    // The time-outs the request and the chain would have had find nothing.
    form->engine().TimerTimer();
    c.exchange(*form).requestWaitTimeout();
    EXPECT_EQ(c.exchange(*form).lastOutcome().kind, Outcome::Cancelled);
    settle();
    EXPECT_EQ(tool.written().size(), sentAtClose);
    EXPECT_TRUE(messenger.messages.isEmpty()) << messenger.messages.last().text.toStdString();

    // Reopened, nothing goes out by itself, and the first press of the
    // service-mode button is answered and shown.
    sent();
    openPort();
    EXPECT_TRUE(sent().isEmpty());
    click("btnServiceMode");
    EXPECT_EQ(sent(), QByteArray::fromHex("5f10000d"));
    EXPECT_TRUE(waitFor([&] { return get<QLabel>("Status")->text() == text::NotInServiceMode; }, 1000));
    EXPECT_FALSE(form->registerState().serviceModeActive);
    click("btnServiceMode");
    EXPECT_TRUE(waitFor([&] { return form->registerState().serviceModeActive; }, 1000));
    EXPECT_TRUE(messenger.messages.isEmpty()) << messenger.messages.last().text.toStdString();
    // Back where the case began: identity read, both article buttons on.
    click("btnRead");
    ASSERT_TRUE(waitFor([&] { return ownEnabled("btnAWrite"); }));
    settle();
    messenger.messages.clear();
    sent();
  }
}

// With nothing waiting, closing changes nothing but the port's own controls.
TEST_F(PortClose, ClosingWhileIdleLeavesTheStatus) {
  readyForArticles();
  ASSERT_EQ(get<QLabel>("Status")->text(), text::InServiceMode);
  const QMap<QString, bool> before = tableControls();
  click("btnCOM");
  EXPECT_EQ(get<QLabel>("Status")->text(), text::InServiceMode);
  EXPECT_EQ(tableControls(), afterPortClosed(before));
  EXPECT_TRUE(messenger.messages.isEmpty());
}

}  // namespace
