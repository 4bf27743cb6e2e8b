/*
 * Checks the cashier records in both directions and the rules that guard them. Entry 0 carries the
 * administrator's and the service password, entries 1 to 16 a cashier's name and password, all in
 * the same 32-byte layout. Decoding accepts short or padded records and picks the fields by index,
 * while the encoders return nothing when a value breaks the password or name rules. The same
 * rules, applied to a whole list, must report the first fault in a fixed order.
 */
#include "link/frame.h"
#include "params/cashiers.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// A 32-byte 0x90 payload: index, name bytes from offset 1, and the three
// password fields at 20, 24 and 28.
QByteArray entry(int k, const QByteArray& name, const char* pass, const char* admin, const char* service) {
  QByteArray p(kCashierRecordSize, '\0');
  p[0] = char(k);
  // As many bytes are replaced as are put in, so the record keeps its length; a name of 19 bytes
  // reaches up to offset 19, just before the first password.
  p.replace(1, name.size(), name);
  // Eight hex digits give back the four bytes taken out. An empty text gives none, which shortens
  // the record instead of leaving zeros.
  p.replace(20, 4, hex(pass));
  p.replace(24, 4, hex(admin));
  p.replace(28, 4, hex(service));
  return p;
}

// Each password digit is half a byte and f is filler, so 1f2f3f4f reads as 1234. A zero is a
// digit: the one-byte record 05 therefore gives the password 00000000 and not an empty one. Fields
// that belong to the other kind of entry must come out empty even when their bytes hold digits.
TEST(CashierDecode, EntriesShowTheirOwnFieldsOnly) {
  struct Case {
    const char* what;
    QByteArray payload;
    int index;
    QString name, password, admin, service;
  };
  const Case cases[] = {
      {"cashier 3, three letters, four digits", entry(3, "ABC", "1234ffff", "11111111", "22222222"),
       3, "ABC", "1234", "", ""},
      {"cashier 16, Cyrillic name, eight digits", entry(16, hex("cff0e2e820cae0f1e8f0"), "12345678", "00000000", "00000000"),
       16, QString::fromUtf8("Први Касир"), "12345678", "", ""},
      {"entry 0 takes bytes 24-31 only", entry(0, "JUNK", "99999999", "12345678", "8765ffff"),
       0, "", "", "12345678", "8765"},
      {"filler between digits is skipped", entry(0, "", "00000000", "1f2f3f4f", "ffffffff"),
       0, "", "", "1234", ""},
      {"bytes not sent read as zero", hex("05"), 5, "", "00000000", "", ""},
  };
  for (const Case& c : cases) {
    const CashierEntry e = decodeCashierEntry(c.payload);
    EXPECT_EQ(e.index, c.index) << c.what;
    EXPECT_EQ(e.name, c.name) << c.what;
    EXPECT_EQ(e.adminPassword, c.admin) << c.what;
    EXPECT_EQ(e.servicePassword, c.service) << c.what;
    EXPECT_EQ(e.password, c.password) << c.what;
  }
}

TEST(CashierDecode, NameTakesEighteenBytesAndStopsAtZero) {
  // The name fills offsets 1 to 19, one byte more than the decoder may take.
  QByteArray p = entry(1, QByteArray(19, 'N'), "1234ffff", "", "");
  EXPECT_EQ(decodeCashierEntry(p).name, QString(18, u'N'));
  // Offset 5 is the fifth name byte, so four letters remain before the zero.
  p[5] = '\0';
  EXPECT_EQ(decodeCashierEntry(p).name, "NNNN");
}

// Four to eight characters, each from 0 to 9; spaces and signs are refused, so the text cannot
// simply be tried as a number.
TEST(CashierRules, Passwords) {
  const std::pair<QString, bool> cases[] = {
      {"1234", true}, {"12345678", true}, {"00000", true},
      {"123", false}, {"", false}, {"123456789", false}, {"12a4", false},
      {" 1234", false}, {"1234 ", false}, {"-1234", false},
      {QString::fromUtf8("١٢٣٤"), false},  // digits, but not "0"-"9"
  };
  for (const auto& [text, ok] : cases) EXPECT_EQ(validPassword(text), ok) << text.toStdString();
}

// Two to 18 characters, no control characters, and each must have a Windows-1251 byte, as the
// record stores one byte per character.
TEST(CashierRules, Names) {
  const std::pair<QString, bool> cases[] = {
      {"", false}, {"A", false}, {"AB", true}, {QString(18, u'Ж'), true}, {QString(19, u'Ж'), false},
      {"A\nB", false}, {"AB\r", false}, {"A\tB", false},
      {QString::fromUtf8("中文"), false},  // no Windows-1251 bytes
  };
  for (const auto& [text, ok] : cases) EXPECT_EQ(validCashierName(text), ok) << text.toStdString();
}

// A whole list checked before its first entry goes out: the first value
// the write would refuse, in the write's order.
TEST(CashierRules, FirstFaultOfAWholeList) {
  // A list without faults; each case changes a copy of it, so the reported fault can only come
  // from that change.
  CashierList good;
  good.adminPassword = QStringLiteral("20030101");
  good.servicePassword = QStringLiteral("9090");
  for (int k = 1; k <= kCashierCount; ++k) good.cashiers[size_t(k - 1)] = {QStringLiteral("Касир %1").arg(k), QStringLiteral("1234")};
  using F = CashierFault;
  const struct {
    const char* what;
    void (*change)(CashierList&);
    // Index 0 stands for the two passwords of entry 0, other indexes for the cashier with that
    // number. The lower index wins, and within one cashier the password comes before the name.
    std::optional<CashierFault> fault;
  } cases[] = {
      {"every value good", [](CashierList&) {}, std::nullopt},
      {"administrator's password of three digits", [](CashierList& l) { l.adminPassword = QStringLiteral("123"); },
       F{0, F::AdminPassword}},
      {"service password with a letter", [](CashierList& l) { l.servicePassword = QStringLiteral("12a4"); },
       F{0, F::ServicePassword}},
      {"cashier 3's password of two digits", [](CashierList& l) { l.cashiers[2].password = QStringLiteral("12"); },
       F{3, F::Password}},
      {"cashier 16's name of one letter", [](CashierList& l) { l.cashiers[15].name = QStringLiteral("А"); },
       F{16, F::Name}},
      {"cashier 5 with both wrong, cashier 2 with an empty name",
       [](CashierList& l) {
         l.cashiers[4] = {QStringLiteral("А"), QStringLiteral("1")};
         l.cashiers[1].name.clear();
       },
       F{2, F::Name}},
      {"both wrong: the password first",
       [](CashierList& l) { l.cashiers[4] = {QStringLiteral("А"), QStringLiteral("1")}; }, F{5, F::Password}},
      {"the administrator before any cashier",
       [](CashierList& l) {
         l.cashiers[0].password.clear();
         l.adminPassword.clear();
       },
       F{0, F::AdminPassword}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CashierList list = good;
    c.change(list);
    EXPECT_EQ(firstCashierFault(list), c.fault);
  }
}

TEST(CashierEncode, EntryZeroCarriesBothPasswords) {
  const auto p = encodeAdminEntry("1234", "12345678");
  ASSERT_TRUE(p.has_value());
  // The index 0 and the unused name and password fields take up the first 24 bytes.
  QByteArray expected(24, '\0');
  expected += hex("1234ffff12345678");
  EXPECT_EQ(*p, expected);
  // The whole frame: 5F 95 20, the record, 0D.
  const QByteArray frame = frameBytes(0x95, *p);
  // 3 bytes before the record, 32 of the record and 1 after it make 36, so the closing byte is at
  // index 35. The fourth byte is the record's own index, 0.
  ASSERT_EQ(frame.size(), 36);
  EXPECT_EQ(frame.left(4), hex("5f952000"));
  EXPECT_EQ(frame.at(35), '\x0d');

  for (const auto& [admin, service] : {std::pair<QString, QString>{"123", "12345678"},
                                       {"12a4", "12345678"}, {"1234", ""}, {"1234", "1234567x"}})
    EXPECT_FALSE(encodeAdminEntry(admin, service).has_value()) << admin.toStdString() << "/" << service.toStdString();
}

TEST(CashierEncode, CashierEntryBytes) {
  const auto p = encodeCashierEntry(5, QString::fromUtf8("Пера"), "1234");
  ASSERT_TRUE(p.has_value());
  // 1 index byte, 4 letters and 15 zeros reach offset 20, where the password starts; its four
  // digits are filled up with f. Entry 0's two password fields stay zero.
  QByteArray expected = hex("05cfe5f0e0");
  expected += QByteArray(15, '\0');
  expected += hex("1234ffff");
  expected += QByteArray(8, '\0');
  EXPECT_EQ(*p, expected);

  const auto eight = encodeCashierEntry(16, QString(18, u'Z'), "87654321");
  ASSERT_TRUE(eight.has_value());
  EXPECT_EQ(eight->mid(20, 4), hex("87654321"));
  EXPECT_EQ(eight->at(19), '\0');  // the name field always ends in a zero

  // Each of these has exactly one bad value, so no refusal can be due to another rule.
  struct Bad {
    int k;
    QString name, password;
  };
  for (const Bad& b : {Bad{0, "AB", "1234"}, Bad{17, "AB", "1234"}, Bad{5, "A", "1234"},
                       Bad{5, "AB", "123"}, Bad{5, "A\nB", "1234"}})
    EXPECT_FALSE(encodeCashierEntry(b.k, b.name, b.password).has_value()) << b.k << " " << b.name.toStdString();
}

TEST(CashierEncode, ReadBackEqualsWritten) {
  const auto p = encodeCashierEntry(7, QString::fromUtf8("Ђорђе Јовић"), "4711");
  ASSERT_TRUE(p.has_value());
  const CashierEntry e = decodeCashierEntry(*p);
  EXPECT_EQ(e.index, 7);
  EXPECT_EQ(e.name, QString::fromUtf8("Ђорђе Јовић"));
  EXPECT_EQ(e.password, "4711");
  EXPECT_EQ(acknowledgedIndex(hex("08")), 8);
  // An empty acknowledgement gives 0, the same value as one that names entry 0.
  EXPECT_EQ(acknowledgedIndex(QByteArray()), 0);
}

}  // namespace
