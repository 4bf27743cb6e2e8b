// Linked into a program to time its start: from the moment QApplication
// exists, it watches every event, and once the first top-level window has
// been painted it prints one line of CLOCK_MONOTONIC stamps to stdout and
// ends the process at once, so that nothing after the first paint counts.
//
//   firstpaint app=<ns> show=<ns> loop=<ns> paint=<ns> painted=<ns>
//
// (With ORVO_FIRSTPAINT_STAY_MS set it stays that long first; see report().)
//
// app: QApplication constructed; show: the first top-level window gets its
// show event; loop: the event loop has started; paint: that window's first
// paint event begins; painted: the expose or update event whose handling
// painted it (the window, its children and the flush to the display) has
// returned.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

long long nowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

class FirstPaintProbe : public QObject {
 public:
  long long app = nowNs(), show = 0, loop = 0, paint = 0;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    const QEvent::Type type = event->type();
    // The paint pass runs inside the native window's expose or update event:
    // deliver that event here and stamp the moment its handling returns.
    if ((type == QEvent::Expose || type == QEvent::UpdateRequest) && target->isWindowType() && paint == 0) {
      target->event(event);
      if (paint != 0) report();
      return true;
    }
    if (type != QEvent::Show && type != QEvent::Paint) return false;
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget || !widget->isWindow()) return false;
    if (type == QEvent::Show && show == 0) show = nowNs();
    if (type == QEvent::Paint && paint == 0) {
      paint = nowNs();
      // A paint outside an expose or update event: stamp it once the event
      // loop is reached again.
      QMetaObject::invokeMethod(this, [this] { report(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void report() {
    if (reported_) return;
    reported_ = true;
    const long long painted = nowNs();
    std::printf("firstpaint app=%lld show=%lld loop=%lld paint=%lld painted=%lld\n", app, show, loop, paint,
                painted);
    std::fflush(stdout);
    // ORVO_FIRSTPAINT_STAY_MS=N: the program runs on for N ms, then prints
    // its resident memory, "resident kB=<VmRSS>", and ends.
    const int stayMs = qEnvironmentVariableIntValue("ORVO_FIRSTPAINT_STAY_MS");
    if (stayMs <= 0) _exit(0);
    QTimer::singleShot(stayMs, this, [] {
      std::printf("resident kB=%ld\n", residentKb());
      std::fflush(stdout);
      _exit(0);
    });
  }
  static long residentKb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
    std::fclose(f);
    return kb;
  }
  bool reported_ = false;
};

void installProbe() {
  auto* probe = new FirstPaintProbe;
  QCoreApplication::instance()->installEventFilter(probe);
  QTimer::singleShot(0, probe, [probe] { probe->loop = nowNs(); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
