// A register profile backup through the real window's profile page: every
// settings area without the articles on the in-memory line and on regsim's
// unpaced pseudo-terminal, and the full backup with the 3000 articles on a
// line paced at 57600 baud, beside the line time of every byte it moved.

#include "benchsupport.h"
#include "profile/profilefile.h"
#include "ui/profilepanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstring>

using namespace orvo;
using namespace orvo::bench;

namespace {

// Backs the register up from the page, articles included or not; the
// seconds from the button to the saved file, or -1.
double backup(Rig& rig, bool articles, const QString& path, int limitMs) {
  if (!rig.openAndEnter()) return -1;
  rig.click("btnRead");
  if (!runUntil([&] { return rig.get<QPushButton>("btnProfileBackup")->isEnabled(); }, 5000)) {
    rig.fail("identity read did not enable the backup");
    return -1;
  }
  rig.get<QCheckBox>("cbProfileArticles")->setChecked(articles);
  rig.files.profilePath = path;
  auto* table = rig.get<QTableWidget>("tblProfile");
  const qint64 sent = rig.serial.bytesSent, received = rig.serial.bytesReceived;
  QElapsedTimer clock;
  clock.start();
  rig.click("btnProfileBackup");
  ProfileRunner& runner = rig.form->profile().runner();
  if (!runUntil([&] { return !runner.busy() && table->rowCount() > 0; }, limitMs)) {
    rig.fail("backup did not end");
    return -1;
  }
  const double s = clock.nsecsElapsed() / 1e9;
  rig.serial.bytesSent -= sent;
  rig.serial.bytesReceived -= received;
  const ProfileRead saved = loadProfile(path);
  if (!saved.ok() || saved.profile->has(ProfileArea::Articles) != articles) {
    std::fprintf(stderr, "backup saved no usable profile: %s\n", qPrintable(saved.error));
    return -1;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  useOffscreenPlatform();
  QApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  auto wanted = [&](const char* part) { return args.isEmpty() || args.contains(QLatin1String(part)); };
  QTemporaryDir dir;
  const QString path = dir.filePath("profile.json");
  int failures = 0;

  std::printf("Register profile backup from the profile page\n\n");

  if (wanted("memory") || wanted("pty")) {
    for (const char* part : {"memory", "pty"}) {
      if (!wanted(part)) continue;
      std::vector<double> runs;
      for (int r = 0; r < 5; ++r) {
        std::unique_ptr<Regsim> sim;
        if (std::strcmp(part, "pty") == 0) sim = std::make_unique<Regsim>(QStringList{});
        Rig rig(sim ? sim->path() : QString());
        runs.push_back(backup(rig, false, path, 10000));
        if (runs.back() < 0) break;
      }
      if (runs.back() < 0) {
        ++failures;
        continue;
      }
      const double s = median(runs);
      std::printf("%-52s %9.3f s   target well under 1 s: %s\n",
                  std::strcmp(part, "pty") == 0 ? "without articles, regsim pty (median of 5)"
                                                : "without articles, in-memory line (median of 5)",
                  s, s < 0.5 ? "met" : "MISSED");
    }
    std::printf("\n");
  }

  if (wanted("baud")) {
    Regsim sim({"--baud", "57600"});
    Rig rig(sim.path());
    const double s = backup(rig, true, path, 300000);
    double ratio = -1;
    if (s < 0) {
      ++failures;
    } else {
      // Every byte crosses the paced line once, each exchange's request and
      // answer one after the other: 10 bits a byte at 57600 baud.
      const qint64 bytes = rig.serial.bytesSent + rig.serial.bytesReceived;
      const double line = bytes * 10 / 57600.0;
      std::printf("%-52s %9.3f s   line time of %lld B %9.3f s   ratio %6.3f   (target <= 1.05)\n",
                  "with 3000 articles, regsim --baud 57600", s, static_cast<long long>(bytes), line, s / line);
      ratio = s / line;
    }
    // What regsim's pacing and the terminal add by themselves: the article
    // read's 3000 exchanges by the plain C loop on a line paced the same.
    Regsim floorSim({"--baud", "57600"});
    const double c = cLoop(floorSim.path(), articleReadFrames(3000));
    const double cLine = 3000 * (6 + 56) * 10 / 57600.0;
    if (c < 0)
      ++failures;
    else
      std::printf("%-52s %9.3f s   line time of %d B %9.3f s   ratio %6.3f   (floor)\n",
                  "article read by the plain C loop, same line", c, 3000 * 62, cLine, c / cLine);
    if (c > 0 && ratio > 0) std::printf("%-52s %9.3f\n", "backup's ratio over the C loop's", ratio / (c / cLine));
  }
  return failures ? 1 : 0;
}
