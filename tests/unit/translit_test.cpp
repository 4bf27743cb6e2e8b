// orvo_translit as the build runs it, then lrelease: the Latin .qm answers
// each text as the Cyrillic one does, disambiguation and numerus forms kept,
// and leaves out what the Cyrillic file no longer has.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Writes `ts` into `dir`, runs orvo_translit in `mode` and lrelease on its
// output; the loaded result.
bool latinOf(const QTemporaryDir& dir, const char* mode, const QByteArray& ts, QTranslator& translator) {
  QFile in(dir.filePath("in.ts"));
  if (!in.open(QIODevice::WriteOnly) || in.write(ts) != ts.size()) return false;
  in.close();
  auto run = [](const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ok) ADD_FAILURE() << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return ok;
  };
  return run(qEnvironmentVariable("ORVO_TRANSLIT"), {mode, dir.filePath("in.ts"), dir.filePath("out.ts")}) &&
         run(qEnvironmentVariable("LRELEASE"), {"-silent", dir.filePath("out.ts"), "-qm", dir.filePath("out.qm")}) &&
         translator.load(dir.filePath("out.qm"));
}

QString tr(const QTranslator& t, const char* context, const char* source, const char* comment = nullptr, int n = -1) {
  return t.translate(context, source, comment, n);
}

}  // namespace

// A file whose translations are Serbian Cyrillic, as qtbase_sr.ts.
TEST(Translit, TranslationsBecomeLatin) {
  QTemporaryDir dir;
  QTranslator latin;
  ASSERT_TRUE(latinOf(dir, "translations", R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS" sourcelanguage="en">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Open</source>
        <comment>verb</comment>
        <translation>&amp;Отвори</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>state</comment>
        <translation>Отворен</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n фајл</numerusform>
            <numerusform>%n фајла</numerusform>
            <numerusform>%n фајлова</numerusform>
        </translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Нестало</translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Blanks </source>
        <translation>  ЉУБАВ &quot;%1&quot;
Љубав  </translation>
    </message>
</context>
</TS>
)",
                      latin));
  EXPECT_EQ(tr(latin, "QFileDialog", "Open", "verb"), "&Otvori");
  EXPECT_EQ(tr(latin, "QFileDialog", "Open", "state"), "Otvoren");
  EXPECT_EQ(tr(latin, "QFileDialog", "%n file(s)", nullptr, 1), "%n fajl");
  EXPECT_EQ(tr(latin, "QFileDialog", "%n file(s)", nullptr, 3), "%n fajla");
  EXPECT_EQ(tr(latin, "QFileDialog", "%n file(s)", nullptr, 7), "%n fajlova");
  EXPECT_EQ(tr(latin, "QFileDialog", " Blanks "), "  LJUBAV \"%1\"\nLjubav  ");
  // Neither the vanished text nor the untranslated one is given.
  EXPECT_EQ(tr(latin, "QFileDialog", "Gone"), "");
  EXPECT_EQ(tr(latin, "QFileDialog", "Later"), "");
}

// A catalogue whose sources are Serbian Cyrillic, as orvo_en.ts: its Latin is
// complete whether or not its English is.
TEST(Translit, CyrillicSourcesBecomeLatinTranslations) {
  QTemporaryDir dir;
  QTranslator latin;
  ASSERT_TRUE(latinOf(dir, "sources", R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>caption</name>
    <message>
        <source>Пажња!!! </source>
        <translation>Attention!!! </translation>
    </message>
    <message>
        <source>ОДЕЉЕЊА jе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нема</source>
        <translation type="vanished">None</translation>
    </message>
    <message numerus="yes">
        <source>%n реда</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
)",
                      latin));
  EXPECT_EQ(tr(latin, "caption", "Пажња!!! "), "Pažnja!!! ");
  EXPECT_EQ(tr(latin, "caption", "ОДЕЉЕЊА jе"), "ODELJENJA je");
  EXPECT_EQ(tr(latin, "caption", "Нема"), "");
  for (int n : {1, 2, 5}) EXPECT_EQ(tr(latin, "caption", "%n реда", nullptr, n), "%n reda") << n;
}
