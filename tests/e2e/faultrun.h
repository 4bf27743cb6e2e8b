#pragma once
// Fault runs on a real line: the window and its QtSerialPort against regsim
// on a pseudo-terminal, with the line failing at chosen points. The points
// come from one seed, printed at the start, so a failing run can be
// replayed with ORVO_FAULT_SEED=<seed>.

#include "ui/articlepanel.h"
#include "catalogue/articletable.h"
#include "serial/qtserialport.h"
#include "link/texttable.h"
#include "params/taxletters.h"
#include "recording.h"
#include "regsimprocess.h"
#include "scriptedfiles.h"
#include "ui/mainform.h"
#include "windowdriver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <set>

namespace orvo::testing {

inline std::uint64_t faultSeed() {
  static const std::uint64_t seed = [] {
    bool ok = false;
    const std::uint64_t s = qEnvironmentVariable("ORVO_FAULT_SEED").toULongLong(&ok);
    const std::uint64_t chosen = ok ? s : std::uint64_t(QDateTime::currentMSecsSinceEpoch());
    std::printf("fault-run seed %llu (replay with ORVO_FAULT_SEED=%llu)\n",
                static_cast<unsigned long long>(chosen), static_cast<unsigned long long>(chosen));
    std::fflush(stdout);
    return chosen;
  }();
  return seed;
}

// count distinct points in [low, high], in random order, from the seed and
// a salt that keeps each run's points its own.
inline std::vector<int> faultPoints(int count, int low, int high, std::uint64_t salt) {
  std::mt19937_64 rng(faultSeed() ^ (salt * 0x9E3779B97F4A7C15ull));
  std::uniform_int_distribution<int> pick(low, high);
  std::set<int> seen;
  std::vector<int> out;
  while (int(out.size()) < count)
    if (const int p = pick(rng); seen.insert(p).second) out.push_back(p);
  return out;
}

// What row n holds after a read of regsim's numbered articles (fractions on).
inline ArticleCells numberedRow(int n) {
  QString price = QString::number(n / 100);
  if (n % 100) price += QStringLiteral(".") + QString::number(n % 100).rightJustified(2, u'0');
  while (price.contains(u'.') && price.endsWith(u'0')) price.chop(1);
  return {QString::number(n), QStringLiteral("ART %1").arg(n), QString::number(n),
          QString::number(n % 10), price, taxLetter(n % 9)};
}
// What row n holds before the run: a name regsim never sends.
inline ArticleCells markerRow(int n) {
  return {QString::number(n), QStringLiteral("old %1").arg(n), QString(), QStringLiteral("1"),
          QStringLiteral("0.00"), taxLetter(0)};
}

class FaultRun : public ::testing::Test, public WindowDriver {
 public:
  void SetUp() override { faultSeed(); }
  void TearDown() override { stop(); }

  void stop() {
    form.reset();
    serial.close();
    sim.reset();
    QLocale::setDefault(QLocale::c());
  }

  // regsim with numbered articles and the options, the window on its
  // terminal, in service mode with the identity read, every row marked.
  void start(const QStringList& options) {
    stop();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString program = qEnvironmentVariable("REGSIM");
    ASSERT_FALSE(program.isEmpty());
    sim = std::make_unique<RegsimProcess>(program, QStringList{"--numbered-articles"} + options);
    ASSERT_TRUE(sim->path().startsWith("/dev/")) << sim->path().toStdString();
    MainFormSeams seams;
    seams.messenger = &messenger;
    seams.files = &files;
    seams.registerPort = [this](const QString&) -> SerialPort* { return &serial; };
    seams.barcodePort = [this](const QString&) -> SerialPort* { return &serial; };
    messenger.messages.clear();
    form = std::make_unique<TMainForm>(seams);
    form->show();
    auto* box = get<QComboBox>("CB_ComPort");
    box->lineEdit()->setText(sim->path());
    QMetaObject::invokeMethod(box->lineEdit(), "returnPressed");
    click("btnCOM");
    ASSERT_TRUE(serial.isOpen());
    click("btnServiceMode");
    ASSERT_TRUE(waitFor([&] { return form->registerState().serviceModeActive; }, 5000));
    click("btnRead");
    ASSERT_TRUE(waitFor([&] { return ownEnabled("btnARead"); }, 5000));
    ASSERT_TRUE(messenger.messages.isEmpty());
    QVector<ArticleCells> rows;
    for (int n = 1; n <= kArticleCount; ++n) rows.append(markerRow(n));
    table().replaceRows(1, rows);
  }

  ArticleTable& table() { return form->articles().table(); }
  ArticleCells row(int n) {
    ArticleCells out;
    for (int c = 0; c < kArticleColumns; ++c) out[c] = table().cell(c, n);
    return out;
  }
  // Rows 1 to read hold the register's articles, the rest their markers.
  void expectRowsRead(int read) {
    for (int n = 1; n <= kArticleCount; ++n) {
      const ArticleCells want = n <= read ? numberedRow(n) : markerRow(n);
      if (row(n) != want) {
        ADD_FAILURE() << "row " << n << " of " << read << " read: " << row(n)[1].toStdString();
        return;
      }
    }
  }
  // How many leading rows hold the register's articles.
  int leadingRowsRead() {
    int n = 0;
    while (n < kArticleCount && row(n + 1) == numberedRow(n + 1)) ++n;
    return n;
  }
  void expectUnchanged() { expectRowsRead(0); }

  // The line went away: one message, the port's own, the port closed and
  // the window showing it closed; the waiting request, if any, went with
  // the line, so its time-out neither resends nor shows anything.
  void expectPortLost() {
    ASSERT_TRUE(waitFor([&] { return !messenger.messages.isEmpty(); }, 20000)) << "no message";
    QTest::qWait(50);  // Qt repeats the error; the window must not
    ASSERT_EQ(messenger.messages.size(), 1) << messenger.messages.last().text.toStdString();
    EXPECT_EQ(messenger.messages[0].title, text::TitleError);
    EXPECT_FALSE(messenger.messages[0].text.isEmpty());
    EXPECT_NE(messenger.messages[0].text, text::NoResponse);
    EXPECT_FALSE(serial.isOpen());
    EXPECT_EQ(get<QAbstractButton>("btnCOM")->text(), text::OpenPort);
    EXPECT_FALSE(form->engine().snapshot().RequestPending);
    form->engine().TimerTimer();
    EXPECT_EQ(messenger.messages.size(), 1);
    EXPECT_FALSE(get("btnOtkaz")->isVisible());
    EXPECT_TRUE(form->isVisible());
  }

  RecordingMessenger messenger;
  ScriptedFiles files;
  std::unique_ptr<RegsimProcess> sim;
  QtSerialPort serial{57600};
};

}  // namespace orvo::testing
