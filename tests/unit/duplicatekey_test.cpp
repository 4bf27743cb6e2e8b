/*
 * Checks firstDuplicateKey, which returns the path of the first key that stands twice in one
 * object, or an empty string when there is none. The first test runs each text through Qt's JSON
 * parser before the scan, so a mistyped case fails as bad JSON and not as a wrong path. The second
 * test skips the parser, since its texts are cut short on purpose.
 */
#include "profile/duplicatekey.h"

#include "printers.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace orvo;

namespace {

// Each text is JSON (checked first), as the scan is only ever given.
TEST(DuplicateKey, NamesTheFirstKeyGivenTwiceInOneObject) {
  const struct {
    const char* name;
    const char* json;
    // Empty when no key repeats. An empty key given twice at the top would have the same empty
    // path, so that case sits one level down, where the path is "o.".
    QString key;
  } cases[] = {
      // None given twice.
      {"no keys", "{}", ""},
      {"all different", R"({"a": 1, "b": 2, "c": {"d": 3}})", ""},
      {"equal keys in nested objects", R"({"a": {"a": {"a": 1}}})", ""},
      {"equal keys in sibling objects", R"({"x": {"k": 1}, "y": {"k": 2}})", ""},
      {"equal keys in the rows of a list", R"({"l": [{"n": 1, "t": 0}, {"n": 2, "t": 0}]})", ""},
      {"a key again after its object closed", R"({"o": {"k": 1}, "k": 2})", ""},
      {"a value the same as a key", R"({"a": "a", "b": ["a", "b"]})", ""},
      {"a key spelt inside a text", R"({"a": "\"a\": 1, \"a\": 2", "t": "{\"b\": 1, \"b\": 2}"})", ""},
      {"brackets and commas inside texts", R"({"a": "}], {[", "b": [1, "],", 2], "c": {"b": 1}})", ""},
      {"an escaped quote is part of its key", R"({"a\"": 1, "a": 2})", ""},
      {"an escaped backslash before the closing quote", R"({"a\\": 1, "a": 2})", ""},
      {"keys differing by case", R"({"name": 1, "Name": 2})", ""},
      {"a list at the top", R"([{"a": 1}, {"a": 2}])", ""},
      // Given twice, named by their path.
      {"at the top", R"({"a": 1, "b": 2, "a": 3})", "a"},
      {"deep in objects", R"({"x": {"y": {"z": 1, "z": 2}}})", "x.y.z"},
      {"in a row of a list", R"({"l": [{"n": 1}, {"n": 2, "t": 0, "n": 3}]})", "l[1].n"},
      {"a row after one with a nested list", R"({"l": [{"a": [1, 2, 3]}, {"k": 1, "k": 2}]})", "l[1].k"},
      {"in a list in a list", R"({"m": [[1, 2], [3, {"k": 1, "k": 2}]]})", "m[1][1].k"},
      {"in a list at the top", R"([0, {"a": 1, "a": 2}])", "[1].a"},
      {"the first in the text, not the outermost", R"({"a": {"x": 1, "x": 2}, "a": 3})", "a.x"},
      {"with the same value", R"({"a": null, "a": null})", "a"},
      {"an empty key twice, below the top", R"({"o": {"": 1, "": 2}})", "o."},
      {"a key holding a quote", R"({"a\"b": 1, "a\"b": 2})", "a\"b"},
      {"spelt once with an escape", R"({"name": 1, "na\u006De": 2})", "name"},
      {"spelt with escapes of either case", R"({"\u00e9": 1, "\u00E9": 2})", QString::fromUtf16(u"é")},
      {"a Cyrillic letter and its escape", "{\"К\": 1, \"\\u041a\": 2}", QString::fromUtf16(u"К")},
      {"short escapes and their long form", R"({"a\nb": 1, "a\u000ab": 2})", "a\nb"},
      {"a slash and its escape", R"({"a/b": 1, "a\/b": 2})", "a/b"},
      {"a character beyond 16 bits and its two halves", "{\"😀\": 1, \"\\ud83d\\ude00\": 2}", QString::fromUtf16(u"😀")},
      {"laid out on lines", "{\n  \"l\": [\n    {\"a\": 1},\n    {\"a\": 1,\n     \"a\": 2}\n  ]\n}", "l[1].a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QJsonParseError error{};
    QJsonDocument::fromJson(c.json, &error);
    // The assertion ends the whole test at the first text that is not JSON, so the cases after it
    // are not run.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(firstDuplicateKey(c.json), c.key);
  }
}

// Text cut short inside a string is no JSON, but the scan still ends inside
// the bytes it was given (a slice past them stops a debug build at Qt's
// assertion), and names no key where none is given twice.
TEST(DuplicateKey, TextCutShortIsScannedWithinItsBytes) {
  for (const char* cut : {"{\"a\\", "{\"a\": \"b\\", "{\"a\\u00", "\"\\", "{\"", "[\""}) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(firstDuplicateKey(QByteArray(cut)), QString());
  }
}

}  // namespace
