// Every text of a .ts file is found in a compiled translation and holds no
// Cyrillic letter: the Serbian Latin made at build time misses none.
//   check_qm TS QM [TS QM ...]
// Lists each text that fails as "context | source", and fails when any does.

#include "tsfile.h"

#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace {

bool hasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// The texts of `tsPath` that the translation `qmPath` does not give in Latin.
QStringList missing(const QString& tsPath, const QString& qmPath) {
  QString error;
  const auto file = orvo::ts::read(tsPath, &error);
  if (!file) return {error};
  QTranslator translator;
  if (!translator.load(qmPath)) return {qmPath + QStringLiteral(": cannot be loaded")};
  QStringList out;
  for (const orvo::ts::Context& context : file->contexts) {
    const QByteArray name = context.name.toUtf8();
    for (const orvo::ts::Message& m : context.messages) {
      if (!m.live()) continue;
      const QByteArray source = m.source.toUtf8(), comment = m.comment.toUtf8();
      // A numerus text in each of Serbian's three forms.
      for (const int n : m.numerus ? QList<int>{1, 2, 5} : QList<int>{-1}) {
        const QString latin = translator.translate(name.constData(), source.constData(),
                                                   comment.isEmpty() ? nullptr : comment.constData(), n);
        QString why;
        if (latin.isEmpty())
          why = QStringLiteral("no translation");
        else if (hasCyrillic(latin))
          why = QStringLiteral("Cyrillic left: ") + latin;
        if (!why.isEmpty()) {
          out << QStringLiteral("  %1 | %2 (%3)").arg(context.name, m.source, why);
          break;
        }
      }
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: check_qm TS QM [TS QM ...]\n");
    return 2;
  }
  bool ok = true;
  for (int i = 1; i + 1 < argc; i += 2) {
    const QString ts = QString::fromLocal8Bit(argv[i]), qm = QString::fromLocal8Bit(argv[i + 1]);
    const QStringList texts = missing(ts, qm);
    if (texts.isEmpty()) {
      std::printf("%s: every text of %s in Serbian Latin\n", qPrintable(qm), qPrintable(ts));
      continue;
    }
    ok = false;
    std::printf("%s: %lld texts of %s without Serbian Latin:\n%s\n", qPrintable(qm), qlonglong(texts.size()),
                qPrintable(ts), qPrintable(texts.join(u'\n')));
  }
  return ok ? 0 : 1;
}
