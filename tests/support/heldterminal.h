#pragma once
// A raw pseudo-terminal whose far end a test holds: a program given its
// path as a port or a terminal writes there, and the test reads what came.
#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace orvo::testing {

class HeldTerminal {
 public:
  HeldTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    path_ = QString::fromLocal8Bit(::ptsname(master_));
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    termios t{};
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  }
  ~HeldTerminal() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  HeldTerminal(const HeldTerminal&) = delete;
  HeldTerminal& operator=(const HeldTerminal&) = delete;

  // Empty when no pseudo-terminal could be had.
  QString path() const { return path_; }
  // The line's settings (speed, character size, parity, stop bits) as the
  // program holding the path set them.
  termios settings() const {
    termios t{};
    ::tcgetattr(master_, &t);
    return t;
  }
  // Types `bytes` on the terminal, as a user at its keyboard would.
  bool type(const QByteArray& bytes) { return ::write(master_, bytes.constData(), bytes.size()) == bytes.size(); }
  // What has come since the last call, without waiting.
  QByteArray sent() {
    QByteArray out;
    char buf[256];
    ssize_t n;
    while ((n = ::read(master_, buf, sizeof buf)) > 0) out.append(buf, n);
    return out;
  }

 private:
  int master_ = -1, slave_ = -1;
  QString path_;
};

}  // namespace orvo::testing
