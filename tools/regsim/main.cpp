// Serves the simulated register on a pseudo-terminal. The first line of
// stdout is the path of the terminal to open as the register's port.

#include "link/registerstate.h"
#include "params/encodings.h"
#include "params/win1251.h"
#include "sim/simlink.h"
#include "sim/simregister.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

// The master end of a pseudo-terminal whose slave stays open here, so that
// the master never sees a hang-up between clients.
class PtyLine : public QObject {
 public:
  PtyLine(orvo::SimLink& link, QObject* parent) : QObject(parent), link_(link) {}

  QString open() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return {};
    const char* name = ::ptsname(master_);
    if (!name) return {};
    const QString path = QString::fromLocal8Bit(name);
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0) return {};
    termios t{};
    if (::tcgetattr(slave_, &t) == 0) {
      ::cfmakeraw(&t);
      ::tcsetattr(slave_, TCSANOW, &t);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);

    reader_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(reader_, &QSocketNotifier::activated, this, [this] { readMaster(); });
    writer_ = new QSocketNotifier(master_, QSocketNotifier::Write, this);
    writer_->setEnabled(false);
    connect(writer_, &QSocketNotifier::activated, this, [this] { flush(); });
    // A read error (no client, EIO) pauses reading briefly instead of spinning.
    retry_.setSingleShot(true);
    retry_.setInterval(20);
    connect(&retry_, &QTimer::timeout, this, [this] {
      if (reader_) reader_->setEnabled(true);
    });

    connect(&link_, &orvo::SimLink::output, this, [this](const QByteArray& bytes) {
      out_ += bytes;
      flush();
    });
    connect(&link_, &orvo::SimLink::lineClosed, this, [this] { closeLine(); });
    return path;
  }

 private:
  void readMaster() {
    char buf[512];
    for (;;) {
      const ssize_t n = ::read(master_, buf, sizeof buf);
      if (n > 0) {
        link_.receive(QByteArrayView(buf, n));
        if (master_ < 0) return;  // the line closed on this frame
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      reader_->setEnabled(false);  // EIO / hang-up: look again later
      retry_.start();
      return;
    }
  }

  void flush() {
    while (!out_.isEmpty() && master_ >= 0) {
      const ssize_t n = ::write(master_, out_.constData(), size_t(out_.size()));
      if (n > 0) {
        out_.remove(0, n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        writer_->setEnabled(true);
        return;
      }
      out_.clear();  // nobody can take the bytes
    }
    if (writer_) writer_->setEnabled(false);
  }

  void closeLine() {
    delete reader_;
    reader_ = nullptr;
    delete writer_;
    writer_ = nullptr;
    retry_.stop();
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    master_ = slave_ = -1;
    // Give the client a moment to notice the device going away.
    QTimer::singleShot(300, qApp, &QCoreApplication::quit);
  }

  orvo::SimLink& link_;
  int master_ = -1;
  int slave_ = -1;
  QSocketNotifier* reader_ = nullptr;
  QSocketNotifier* writer_ = nullptr;
  QTimer retry_;
  QByteArray out_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("regsim"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Simulated cash register on a pseudo-terminal"));
  parser.addHelpOption();
  const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("tarvel or ordin"),
                                 QStringLiteral("model"), QStringLiteral("ordin"));
  const QCommandLineOption fiscalized(QStringLiteral("fiscalized"), QStringLiteral("already fiscalized"));
  const QCommandLineOption notZeroed(QStringLiteral("not-zeroed"), QStringLiteral("daily report due"));
  const QCommandLineOption refuse(QStringLiteral("refuse"), QStringLiteral("refuse service mode"));
  const QCommandLineOption refuseFirst(QStringLiteral("refuse-first"),
                                       QStringLiteral("refuse the first N entries to service mode"),
                                       QStringLiteral("N"));
  const QCommandLineOption delay(QStringLiteral("delay"), QStringLiteral("answer delay"), QStringLiteral("ms"));
  const QCommandLineOption drop(QStringLiteral("drop"), QStringLiteral("drop the first K answers"),
                                QStringLiteral("K"));
  const QCommandLineOption junk(QStringLiteral("junk"), QStringLiteral("bytes before each answer"),
                                QStringLiteral("hex"));
  const QCommandLineOption closeAfter(QStringLiteral("close-after"),
                                      QStringLiteral("close the line on the N-th frame"), QStringLiteral("N"));
  const QCommandLineOption baud(QStringLiteral("baud"), QStringLiteral("pace answers"), QStringLiteral("B"));
  const QCommandLineOption numbered(QStringLiteral("numbered-articles"),
                                    QStringLiteral("article N holds name \"ART N\", price N and so on"));
  parser.addOptions({model, fiscalized, notZeroed, refuse, refuseFirst, delay, drop, junk, closeAfter, baud, numbered});
  const QCommandLineOption textAfter(
      QStringLiteral("text-after-answer"),
      QStringLiteral("send a text line (the text, CR, LF) right behind each answer, in the same write"),
      QStringLiteral("text"));
  parser.addOption(textAfter);
  parser.process(app);

  const QString modelName = parser.value(model).toLower();
  if (modelName != QLatin1String("ordin") && modelName != QLatin1String("tarvel")) {
    std::fprintf(stderr, "regsim: unknown model %s\n", qPrintable(modelName));
    return 2;
  }
  orvo::SimRegister reg;
  reg.modelId = modelName == QLatin1String("tarvel") ? orvo::kModelTarvel : orvo::kModelOrdin;
  reg.fiscalized = parser.isSet(fiscalized);
  if (reg.fiscalized) {
    reg.taxNumber = QStringLiteral("ПИБ:100000001");
    reg.commissioned = QDateTime(QDate(2020, 1, 15), QTime(10, 30));
  }
  reg.notZeroed = parser.isSet(notZeroed);
  reg.refuse = parser.isSet(refuse);
  reg.refusals = parser.value(refuseFirst).toInt();
  if (parser.isSet(numbered)) {
    for (int n = 1; n <= orvo::kArticleCount; ++n) {
      orvo::StoredArticle& a = reg.articles[size_t(n - 1)];
      a.name = ("ART " + QByteArray::number(n)).leftJustified(orvo::kArticleNameBytes, '\0');
      a.department = std::uint8_t(n % 10);
      a.price = std::uint32_t(n);
      a.taxIndex = std::uint8_t(n % 9);
      a.barcode = orvo::PackDigits(QByteArray::number(n), 7);
    }
  }

  orvo::SimLinkOptions options;
  options.answerDelayMs = parser.value(delay).toInt();
  options.dropAnswers = parser.value(drop).toInt();
  options.junk = QByteArray::fromHex(parser.value(junk).toLatin1());
  options.closeAfterFrames = parser.value(closeAfter).toInt();
  options.baud = parser.value(baud).toInt();
  if (parser.isSet(textAfter)) {
    const std::optional<QByteArray> line = orvo::toWin1251(parser.value(textAfter));
    if (!line) {
      std::fprintf(stderr, "regsim: the text after an answer must be Windows-1251 text without control characters\n");
      return 2;
    }
    options.textAfterAnswer = *line + "\r\n";
  }

  orvo::SimLink link(reg);
  link.setOptions(options);
  PtyLine line(link, &app);
  const QString path = line.open();
  if (path.isEmpty()) {
    std::perror("regsim: pseudo-terminal");
    return 1;
  }
  std::printf("%s\n", qPrintable(path));
  std::fflush(stdout);

  if (::pipe(signalPipe) != 0) return 1;
  QSocketNotifier sigNotifier(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(&sigNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGTERM, &sa, nullptr);
  ::sigaction(SIGINT, &sa, nullptr);

  return app.exec();
}
