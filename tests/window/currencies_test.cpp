// The hidden currency group: its handlers through the real window against
// the simulated register, as if the group were shown.

#include "link/frame.h"
#include "link/texttable.h"
#include "params/currencies.h"
#include "ui/currenciespanel.h"
#include "windowfixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

// Drives the currency panel of the real window against a simulated register and checks both the
// bytes on the line and the fields on the screen. Tests call the panel's click handlers directly,
// so a hidden group or a disabled button does not stop them. Most begin with ready(), which enters
// service mode and discards earlier traffic and messages, so that a later sent() holds only what
// the step under test produced. type() and shown() move all name and rate pairs at once.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

class Currencies : public WindowTest {
 public:
  void ready() {
    enterServiceMode();
    settle();
    sent();
    messenger.messages.clear();
  }
  CurrenciesPanel& panel() { return form->currencies(); }
  void type(const CurrencyTexts& t) {
    for (int c = 0; c < kCurrencyCount; ++c) {
      panel().edtValuta[size_t(c)]->setText(t[size_t(c)].name);
      panel().edtRate[size_t(c)]->setText(t[size_t(c)].rate);
    }
  }
  CurrencyTexts shown() {
    CurrencyTexts out;
    for (int c = 0; c < kCurrencyCount; ++c)
      out[size_t(c)] = {panel().edtValuta[size_t(c)]->text(), panel().edtRate[size_t(c)]->text()};
    return out;
  }
  void expectDone() {
    EXPECT_EQ(get<QLabel>("Status")->text(), text::InServiceMode);
    EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
  }
};

TEST_F(Currencies, ReadShowsTheRegistersValues) {
  // Counts are hundredths: 12345 shows as "123.45", 12300 as "123" with the zero decimals dropped,
  // and 0 as "0". The hex bytes are "Долар" in Windows-1251, and the empty third name must come
  // out as an empty field.
  reg.currencies.record = encodeCurrencyRecord({QByteArray("EUR"), hex("c4eeebe0f0"), QByteArray()},
                                               {12345, 12300, 0});
  ready();
  ASSERT_FALSE(ownEnabled("btnVWrite"));
  panel().btnVReadClick();
  EXPECT_EQ(get<QLabel>("Status")->text(), text::Reading);
  EXPECT_EQ(sent(), hex("5fb0000d"));
  // The click only sends the request; the answer is handled while waitFor runs. A filled first
  // name marks its arrival, which works because the field is empty beforehand.
  ASSERT_TRUE(waitFor([&] { return !panel().edtValuta[0]->text().isEmpty(); }));
  const CurrencyTexts expected{{{"EUR", "123.45"}, {QStringLiteral("Долар"), "123"}, {"", "0"}}};
  EXPECT_EQ(shown(), expected);
  EXPECT_TRUE(ownEnabled("btnVWrite"));
  EXPECT_FALSE(form->engine().snapshot().RequestPending);
  EXPECT_TRUE(messenger.messages.isEmpty());
  expectDone();
  EXPECT_FALSE(get("GB_Valuti")->isVisible());
}

TEST_F(Currencies, WriteSendsTheRecordAndReadsBackEqual) {
  ready();
  const CurrencyTexts typed{{{"EUR", "117.2"}, {QStringLiteral("Долар"), "2"}, {"CHF", "1.5"}}};
  type(typed);
  panel().btnVWriteClick();
  // The length byte 0x45 is 69, three slots of 23 bytes: a name padded with zeros to 19 bytes,
  // then the count in four bytes, low byte first. 117.2 becomes 11720, or 0x2dc8, sent as c8 2d 00
  // 00.
  QByteArray expected = hex("5fb545") + "EUR" + QByteArray(16, '\0') + hex("c82d0000") +
                        hex("c4eeebe0f0") + QByteArray(14, '\0') + hex("c8000000") + "CHF" +
                        QByteArray(16, '\0') + hex("96000000") + hex("0d");
  ASSERT_EQ(expected.size(), 73);
  EXPECT_EQ(sent(), expected);
  expectDone();
  EXPECT_FALSE(form->engine().snapshot().RequestPending);  // sent once, no time-out
  EXPECT_FALSE(form->engine().snapshot().timerActive);
  settle();
  EXPECT_EQ(reg.currencies.record, expected.mid(3, 69));

  // Emptying the fields lets the wait below notice the answer and proves that the values come from
  // the register, not from the typing.
  type({});
  panel().btnVReadClick();
  ASSERT_TRUE(waitFor([&] { return !panel().edtValuta[0]->text().isEmpty(); }));
  EXPECT_EQ(shown(), typed);
}

TEST_F(Currencies, CommaLocale) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  ready();
  type({{{"EUR", "1,5"}, {"USD", "2"}, {"CHF", "123,45"}}});
  panel().btnVWriteClick();
  const QByteArray frame = sent();
  ASSERT_EQ(frame.size(), 73);
  // Counts sit at 19, 42 and 65 in the record, after three leading frame bytes. 123,45 gives
  // 12345, or 0x3039, which goes out as 39 30 00 00.
  EXPECT_EQ(frame.mid(3 + 19, 4), hex("96000000"));
  EXPECT_EQ(frame.mid(3 + 42, 4), hex("c8000000"));
  EXPECT_EQ(frame.mid(3 + 65, 4), hex("39300000"));
  settle();
  type({});
  panel().btnVReadClick();
  ASSERT_TRUE(waitFor([&] { return !panel().edtValuta[0]->text().isEmpty(); }));
  EXPECT_EQ(panel().edtRate[0]->text(), "1,5");
  EXPECT_EQ(panel().edtRate[2]->text(), "123,45");
  sent();

  // Under a comma locale the point is no separator: "1.5" is no whole number.
  type({{{"EUR", "1.5"}, {"USD", "2"}, {"CHF", "3"}}});
  panel().btnVWriteClick();
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
}

TEST_F(Currencies, AnyBadFieldRefusesTheWrite) {
  ready();
  const CurrencyTexts good{{{"EUR", "1"}, {"USD", "2"}, {"CHF", "3"}}};
  struct Case {
    int c;
    bool rate;
    QString value;
  };
  // Two rates probe the 32-bit limit of 4294967295: 42949673 would need 4294967300 hundredths and
  // 42949672.96 exactly 4294967296, one too many. A single letter is too short for a name, and
  // "1,5" fails because the point is the separator here.
  const Case cases[] = {{0, false, "E"}, {2, false, ""}, {1, true, "-2"}, {2, true, "42949673"},
                        {0, true, "42949672.96"}, {1, true, ""}, {0, true, "1,5"},
                        // Trailing blanks, with the separator or without.
                        {1, true, "2 "}, {2, true, "1.5 "}};
  for (const Case& bad : cases) {
    CurrencyTexts typed = good;
    (bad.rate ? typed[size_t(bad.c)].rate : typed[size_t(bad.c)].name) = bad.value;
    type(typed);
    messenger.messages.clear();
    panel().btnVWriteClick();
    EXPECT_TRUE(sent().isEmpty()) << bad.value.toStdString();
    ASSERT_EQ(messenger.messages.size(), 1) << bad.value.toStdString();
    EXPECT_EQ(messenger.messages[0].title, text::TitleError);
    EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
    for (std::uint8_t b : form->engine().snapshot().TxBuffer) ASSERT_EQ(b, 0);
    EXPECT_EQ(shown(), typed);  // the fields are unchanged
    expectDone();
  }
}

TEST_F(Currencies, UnansweredReadGivesUp) {
  ready();
  SimLinkOptions quiet;
  quiet.dropAnswers = 1 << 30;
  link.setOptions(quiet);
  type({{{"OLD", "1"}, {"", ""}, {"", ""}}});
  panel().btnVReadClick();
  EXPECT_EQ(sent(), hex("5fb0000d"));
  // Calling the timer handler directly replaces waiting. Three ticks repeat the request; the
  // fourth gives up with a message and leaves the typed name alone.
  for (int resend = 0; resend < 3; ++resend) {
    form->engine().TimerTimer();
    EXPECT_EQ(sent(), hex("5fb0000d")) << resend;
  }
  form->engine().TimerTimer();
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::NoResponse);
  EXPECT_EQ(panel().edtValuta[0]->text(), "OLD");
}

TEST_F(Currencies, OutsideServiceModeAndHidden) {
  openPort();
  panel().btnVReadClick();
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::NotInServiceMode);
  // The write stays silent outside service mode, so the count remains at the read's one message.
  panel().btnVWriteClick();
  EXPECT_EQ(messenger.messages.size(), 1);
  EXPECT_TRUE(sent().isEmpty());

  auto* group = get<QGroupBox>("GB_Valuti");
  EXPECT_EQ(group->geometry(), QRect(662, 0, 129, 312));
  EXPECT_EQ(group->title(), text::caption::Currencies);
  EXPECT_FALSE(group->isVisible());
  EXPECT_EQ(get<QLabel>("lblValuta")->text(), QStringLiteral(" Назив валуте :"));
  EXPECT_EQ(get<QLabel>("lblRate")->text(), QStringLiteral(" Курс :"));
  for (const char* n : {"edtValuta1", "edtValuta2", "edtValuta3", "edtRate1", "edtRate2", "edtRate3"}) {
    auto* e = get<QLineEdit>(n);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->maxLength(), 18) << n;
    EXPECT_NE(e->validator(), nullptr) << n;
    EXPECT_TRUE(e->text().isEmpty()) << n;
  }
}

}  // namespace
