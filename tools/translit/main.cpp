// orvo_translit: a translation source file in Serbian Latin, made at build
// time from the Serbian Cyrillic of another, so that the two scripts cannot
// drift apart.
//   orvo_translit sources IN.ts OUT.ts       the sources are Serbian Cyrillic
//   orvo_translit translations IN.ts OUT.ts  the translations are
// Each translation of OUT.ts is the source (or the translation) of IN.ts
// written in Latin; texts IN.ts no longer has (vanished, obsolete) are left out.

#include "link/serbianlatin.h"
#include "tsfile.h"

#include <QStringList>

#include <cstdio>

namespace {

// Serbian has three plural forms (one, few, other).
constexpr int kSerbianForms = 3;

int fail(const QString& what) {
  std::fprintf(stderr, "orvo_translit: %s\n", qPrintable(what));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  const bool fromSources = args.value(0) == QLatin1String("sources");
  if (args.size() != 3 || (!fromSources && args[0] != QLatin1String("translations")))
    return fail(QStringLiteral("usage: orvo_translit sources|translations IN.ts OUT.ts"));
  QString error;
  auto file = orvo::ts::read(args[1], &error);
  if (!file) return fail(error);

  for (orvo::ts::Context& context : file->contexts) {
    QList<orvo::ts::Message> kept;
    for (orvo::ts::Message m : std::as_const(context.messages)) {
      if (!m.live()) continue;
      if (fromSources) {
        // The source is the text itself: its Latin is finished, whatever
        // the other language's translation is.
        m.translations = QStringList(orvo::toSerbianLatin(m.source));
        if (m.numerus)
          while (m.translations.size() < kSerbianForms) m.translations << m.translations.first();
        m.type.clear();
      } else {
        for (QString& t : m.translations) t = orvo::toSerbianLatin(t);
      }
      kept << m;
    }
    context.messages = kept;
  }
  if (fromSources) file->sourceLanguage = QStringLiteral("sr_RS");
  file->language = QStringLiteral("sr_Latn_RS");
  if (!orvo::ts::write(*file, args[2], &error)) return fail(error);
  return 0;
}
