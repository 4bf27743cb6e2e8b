/*
 * The signal handler and take() share one process-wide pipe, which is created before the handlers
 * are installed and closed only after the default actions are back.
 */
#include "interrupt.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace orvo::ctl {

namespace {

int gPipe[2] = {-1, -1};

void onSignal(int) {
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &c, 1);
}

}  // namespace

InterruptWatcher::InterruptWatcher(QObject* parent) : QObject(parent) {
  // Non-blocking mode keeps a full pipe from stalling the handler and lets take() stop once it is
  // empty; on failure no handler is installed and fd() stays -1.
  if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &InterruptWatcher::take);
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGINT, &sa, nullptr);
  ::sigaction(SIGTERM, &sa, nullptr);
}

InterruptWatcher::~InterruptWatcher() {
  struct sigaction sa {};
  sa.sa_handler = SIG_DFL;
  ::sigaction(SIGINT, &sa, nullptr);
  ::sigaction(SIGTERM, &sa, nullptr);
  // The notifier must go before the descriptor it watches is closed.
  delete notifier_;
  for (int& fd : gPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

int InterruptWatcher::fd() const { return gPipe[0]; }

void InterruptWatcher::take() {
  char buf[16];
  while (::read(gPipe[0], buf, sizeof buf) > 0) {
    ++count_;
    emit interrupted(count_);
  }
}

}  // namespace orvo::ctl
