// The register profile reader: arbitrary file bytes, or a whole profile with
// values swapped, keys removed, added or given twice deep inside it. A file
// is read whole or refused; a refusal of a file that is a JSON object names
// a key (as the message says it) under one of the format's own keys or the
// file's; a file that reads is written back as the same JSON, and that file
// reads back as the same profile and writes the same bytes.

#include "fuzzsupport.h"

#include "profile/profilefile.h"
#include "profilefixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringDecoder>

using namespace orvo;
using orvo::fuzz::Input;
using orvo::fuzz::show;

namespace {

// The keys a profile file has at its top, in the format's own words.
const QStringList kTopKeys = {
    QStringLiteral("format"),     QStringLiteral("version"),     QStringLiteral("model"),
    QStringLiteral("registerSerial"), QStringLiteral("fmSerial"), QStringLiteral("readAt"),
    QStringLiteral("passwords"),  QStringLiteral("identity"),    QStringLiteral("merchant"),
    QStringLiteral("messages"),   QStringLiteral("taxRates"),    QStringLiteral("departments"),
    QStringLiteral("articles"),   QStringLiteral("cashiers"),    QStringLiteral("currencies"),
    QStringLiteral("logo"),       QStringLiteral("clock"),
};

// Texts that sit at the edges of what a field takes: the longest names, a
// character outside Windows-1251, a control character, decimals finer than
// a price unit, moments and tax letters right and wrong.
const char16_t* const kTexts[] = {
    u"", u"A", u"Касир", u"ПИБ:101234567", u"123456789012345678", u"1234567890123456789",
    u"Ђорђе\u4E2D", u"a\tb", u"0", u"45.5", u"45.55", u"45.555", u"-1", u"1e3", u"99.99",
    u"100", u"4294967295", u"42949672.95", u"42949672.96", u"А", u"Ђ", u"J", u"Ј", u"Б",
    u"2025-03-01 10:15", u"2025-02-30 10:15", u"2025-03-01T09:15:30Z", u"Ordin", u"Tarvel",
    u"orvo-register-profile", u"8600000000017", u"860000000001712", u"1234", u"123",
    u"################################################################################################",
    u"...............................................................................................",
};

QJsonValue scalar(Input& in) {
  switch (in.byte() % 8) {
    case 0: return QJsonValue(QString::fromUtf16(kTexts[in.byte() % std::size(kTexts)]));
    case 1: return QJsonValue(int(in.byte()) - 8);
    case 2: return QJsonValue(double(std::int32_t(in.byte() << 24 | in.byte() << 16 | in.byte() << 8 | in.byte())));
    case 3: return QJsonValue(in.byte() / 4.0);
    case 4: return QJsonValue(bool(in.byte() & 1));
    case 5: return QJsonValue(QJsonValue::Null);
    case 6: return QJsonValue(QJsonObject());
    default: return QJsonValue(QJsonArray());
  }
}

// One change somewhere in v: it goes down into an object's member or an
// array's element for a while, then replaces, removes or adds a value.
QJsonValue edit(const QJsonValue& v, Input& in, int depth) {
  const std::uint8_t how = in.byte();
  if (v.isObject()) {
    QJsonObject o = v.toObject();
    const QStringList keys = o.keys();
    if (!keys.isEmpty() && how % 4 != 0 && depth < 8) {
      const QString k = keys[in.byte() % keys.size()];
      o[k] = edit(o[k], in, depth + 1);
      return o;
    }
    if (how & 0x10 && !keys.isEmpty()) {
      o.remove(keys[in.byte() % keys.size()]);
      return o;
    }
    if (how & 0x20) {
      o[QStringLiteral("extra")] = scalar(in);
      return o;
    }
  } else if (v.isArray()) {
    QJsonArray a = v.toArray();
    if (!a.isEmpty() && how % 4 != 0 && depth < 8) {
      const int i = in.byte() % a.size();
      a[i] = edit(a[i], in, depth + 1);
      return a;
    }
    if (how & 0x10 && !a.isEmpty()) {
      a.removeAt(in.byte() % a.size());
      return a;
    }
    if (how & 0x20 && !a.isEmpty()) {
      a.append(a.first());
      return a;
    }
  }
  return scalar(in);
}

// A whole profile, as the tool writes one, without its 3000 articles so
// that an input stays quick.
const QJsonObject& baseProfile() {
  static const QJsonObject base = [] {
    RegisterProfile p = fullProfile();
    p.articles.reset();
    return QJsonDocument::fromJson(profileToJson(p)).object();
  }();
  return base;
}

// The file the input stands for: its own bytes, or the base profile edited.
QByteArray fileOf(Input& in) {
  const std::uint8_t mode = in.byte();
  if (!(mode & 1)) return in.rest();
  QJsonValue doc = baseProfile();
  for (int n = 1 + mode / 2 % 4; n > 0 && !in.empty(); --n) doc = edit(doc, in, 0);
  QByteArray bytes = QJsonDocument(doc.toObject()).toJson(mode & 0x10 ? QJsonDocument::Compact : QJsonDocument::Indented);
  // A key given twice, which a JSON object cannot hold: the member spelled
  // at a chosen place is repeated right after itself.
  if (mode & 0x20) {
    const qsizetype at = bytes.indexOf("\": ", qsizetype(in.byte()) * in.byte() % std::max<qsizetype>(1, bytes.size()));
    if (at > 0) {
      const qsizetype start = bytes.lastIndexOf('"', at - 1);
      const qsizetype end = bytes.indexOf('\n', at);
      if (start >= 0 && end > at) {
        QByteArray member = bytes.mid(start, end - start);
        if (!member.endsWith(',')) member.append(',');
        bytes.insert(start, member + ' ');
      }
    }
  }
  return bytes;
}

bool utf8(const QByteArray& bytes) {
  QStringDecoder d(QStringDecoder::Utf8);
  const QString s = d(bytes);
  return !d.hasError();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ensureApplication();
  Input in(data, size);
  const QByteArray file = fileOf(in);
  const ProfileRead read = profileFromJson(file);

  QJsonParseError parsed{};
  const QJsonDocument doc = QJsonDocument::fromJson(file, &parsed);
  const bool object = parsed.error == QJsonParseError::NoError && doc.isObject() && utf8(file) &&
                      file.size() <= kMaxProfileBytes;

  if (!read.ok()) {
    FUZZ_CHECK(!read.error.isEmpty(), "a refusal without a message");
    if (!object) return 0;
    // A file that is a JSON object is refused for a key of its own or one
    // of the format's, and the message names it.
    FUZZ_CHECK(!read.key.isEmpty(), "no key for " + show(read.error));
    FUZZ_CHECK(read.error.contains(read.key), show(read.error) + " does not name " + show(read.key));
    // Its first part is a key of the format or of the file; a key of the
    // file may itself hold a point or a bracket.
    bool known = read.key.endsWith(QChar(0x2026));  // a long key, cut short
    for (qsizetype i = 1; i <= read.key.size() && !known; ++i) {
      if (i < read.key.size() && read.key[i] != u'.' && read.key[i] != u'[') continue;
      const QString top = read.key.left(i);
      known = kTopKeys.contains(top) || doc.object().contains(top);
    }
    FUZZ_CHECK(known, "key " + show(read.key));
    return 0;
  }
  // A read file is JSON that was a whole profile.
  FUZZ_CHECK(object, "read a file that is no JSON object");
  const RegisterProfile& p = *read.profile;
  const QByteArray written = profileToJson(p);
  const QJsonDocument back = QJsonDocument::fromJson(written);
  FUZZ_CHECK(back.object() == doc.object(), "written back as other JSON:\n" + written.toStdString() + "\nfrom\n" +
                                                file.toStdString());
  const ProfileRead again = profileFromJson(written);
  FUZZ_CHECK(again.ok(), "its own file refused: " + show(again.error));
  FUZZ_CHECK(*again.profile == p, "read back as another profile");
  FUZZ_CHECK(profileToJson(*again.profile) == written, "written twice differently");
  return 0;
}
