#include "profile/orderedjson.h"

#include "printers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>

using namespace orvo;

namespace {

using Leaves = std::vector<std::pair<QString, QString>>;

// A tree with every kind of value, nested: objects in arrays in objects,
// one-line rows, empty containers.
OrderedJson sampleTree() {
  return OrderedJson::object()
      .add(QStringLiteral("zeta"), OrderedJson::text(QStringLiteral("Зора")))
      .add(QStringLiteral("alpha"), OrderedJson::integer(-7))
      .add(QStringLiteral("rows"), OrderedJson::array()
                                       .append(OrderedJson::object(true)
                                                   .add(QStringLiteral("n"), OrderedJson::integer(1))
                                                   .add(QStringLiteral("on"), OrderedJson::boolean(true)))
                                       .append(OrderedJson::array(true)
                                                   .append(OrderedJson::null())
                                                   .append(OrderedJson::boolean(false))))
      .add(QStringLiteral("inner"), OrderedJson::object().add(QStringLiteral("deep"), OrderedJson::object()))
      .add(QStringLiteral("none"), OrderedJson::array());
}

TEST(OrderedJson, WritesMembersInTheOrderAddedIndentedByLevel) {
  const struct {
    const char* name;
    OrderedJson value;
    QString text;
  } cases[] = {
      {"zero", OrderedJson::integer(0), "0"},
      {"negative", OrderedJson::integer(-42), "-42"},
      {"largest 64-bit", OrderedJson::integer(std::numeric_limits<qint64>::max()), "9223372036854775807"},
      {"smallest 64-bit", OrderedJson::integer(std::numeric_limits<qint64>::min()), "-9223372036854775808"},
      {"true", OrderedJson::boolean(true), "true"},
      {"false", OrderedJson::boolean(false), "false"},
      {"null", OrderedJson::null(), "null"},
      {"empty object", OrderedJson::object(), "{}"},
      {"empty array", OrderedJson::array(), "[]"},
      {"empty one-line object", OrderedJson::object(true), "{}"},
      {"keys not sorted",
       OrderedJson::object()
           .add("z", OrderedJson::integer(1))
           .add("a", OrderedJson::integer(2))
           .add("m", OrderedJson::integer(3)),
       "{\n  \"z\": 1,\n  \"a\": 2,\n  \"m\": 3\n}"},
      {"a key given twice is written twice",
       OrderedJson::object().add("a", OrderedJson::null()).add("a", OrderedJson::null()),
       "{\n  \"a\": null,\n  \"a\": null\n}"},
      {"a key is escaped as a text is", OrderedJson::object().add("a\"b\n", OrderedJson::null()),
       "{\n  \"a\\\"b\\n\": null\n}"},
      {"one-line rows in an indented list",
       OrderedJson::array()
           .append(OrderedJson::object(true).add("n", OrderedJson::integer(1)).add("t", OrderedJson::text("x")))
           .append(OrderedJson::object(true).add("n", OrderedJson::integer(2)).add("t", OrderedJson::text("y"))),
       "[\n  {\"n\": 1, \"t\": \"x\"},\n  {\"n\": 2, \"t\": \"y\"}\n]"},
      {"one-line list in a one-line row",
       OrderedJson::object(true).add("l", OrderedJson::array(true).append(OrderedJson::integer(1)).append(OrderedJson::integer(2))),
       "{\"l\": [1, 2]}"},
      {"every level two spaces deeper", sampleTree(),
       "{\n"
       "  \"zeta\": \"Зора\",\n"
       "  \"alpha\": -7,\n"
       "  \"rows\": [\n"
       "    {\"n\": 1, \"on\": true},\n"
       "    [null, false]\n"
       "  ],\n"
       "  \"inner\": {\n"
       "    \"deep\": {}\n"
       "  },\n"
       "  \"none\": []\n"
       "}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.toText(), c.text);
  }
}

TEST(OrderedJson, TextsAreEscapedAndReadBackTheSame) {
  const struct {
    const char* name;
    QString text;
    QString json;
    bool readsBack;  // a lone surrogate is no Unicode text to read back
  } cases[] = {
      {"empty", "", "\"\"", true},
      {"Cyrillic and other letters as they are", QString::fromUtf16(u"Ђорђе é 中"), QString::fromUtf16(u"\"Ђорђе é 中\""), true},
      {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\"", true},
      {"slash and DEL as they are", "a/b\x7F", "\"a/b\x7F\"", true},
      {"short escapes", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\"", true},
      {"other control characters", QString(QChar(0)) + QChar(1) + QChar(0x1F), "\"\\u0000\\u0001\\u001f\"", true},
      {"a blank is no control character", " ", "\" \"", true},
      {"a character beyond 16 bits as its two halves", QString::fromUtf16(u"\U0001F600"), "\"\\ud83d\\ude00\"", true},
      {"a lone surrogate", QString(QChar(0xDC00)), "\"\\udc00\"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OrderedJson value = OrderedJson::text(c.text);
    EXPECT_EQ(value.toText(), c.json);
    // Its leaf is the text itself, without quotes or escapes.
    EXPECT_EQ(value.leaves(), (Leaves{{QString(), c.text}}));
    if (!c.readsBack) continue;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(("[" + c.json + "]").toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(doc.array().at(0).toString(), c.text);
  }
}

TEST(OrderedJson, TheTextIsJsonHoldingTheTree) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(sampleTree().toText().toUtf8(), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject expected{
      {"zeta", QString::fromUtf16(u"Зора")},
      {"alpha", -7},
      {"rows", QJsonArray{QJsonObject{{"n", 1}, {"on", true}}, QJsonArray{QJsonValue(), false}}},
      {"inner", QJsonObject{{"deep", QJsonObject()}}},
      {"none", QJsonArray()},
  };
  EXPECT_EQ(doc.object(), expected);
}

TEST(OrderedJson, LeavesNameEveryScalarByItsPathInOrder) {
  const struct {
    const char* name;
    OrderedJson value;
    Leaves leaves;
  } cases[] = {
      {"a scalar alone has no path", OrderedJson::integer(5), {{"", "5"}}},
      {"nested objects and lists, empty ones left out", sampleTree(),
       {{"zeta", QString::fromUtf16(u"Зора")},
        {"alpha", "-7"},
        {"rows[0].n", "1"},
        {"rows[0].on", "true"},
        {"rows[1][0]", "null"},
        {"rows[1][1]", "false"}}},
      {"a list at the top", OrderedJson::array().append(OrderedJson::object().add("a", OrderedJson::text("\"q\""))),
       {{"[0].a", "\"q\""}}},
      {"items counted from 0 past 9",
       [] {
         OrderedJson list = OrderedJson::array();
         for (int i = 0; i < 11; ++i) list.append(OrderedJson::integer(i * 10));
         return OrderedJson::object().add("l", std::move(list));
       }(),
       {{"l[0]", "0"}, {"l[1]", "10"}, {"l[2]", "20"}, {"l[3]", "30"}, {"l[4]", "40"}, {"l[5]", "50"},
        {"l[6]", "60"}, {"l[7]", "70"}, {"l[8]", "80"}, {"l[9]", "90"}, {"l[10]", "100"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.leaves(), c.leaves);
  }
}

}  // namespace
