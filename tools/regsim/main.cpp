// Serves the simulated register on a pseudo-terminal. The first line of
// stdout is the path of the terminal to open as the register's port; when
// stdout is a terminal, a second line says where to type it. A value that
// cannot be taken ends it with the usage on stderr and exit status 2.

#include "link/registerstate.h"
#include "link/texttable.h"
#include "params/encodings.h"
#include "params/moment.h"
#include "params/win1251.h"
#include "sim/simlink.h"
#include "sim/simregister.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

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

// What the options set up: the register and its end of the line.
struct Setup {
  orvo::SimRegister reg;
  orvo::SimLinkOptions line;
};

// Takes a whole number from 0 up; returns what was expected when the text is
// not one, empty when it was taken.
QString takeCount(const QString& text, int& out) {
  bool ok = false;
  const qlonglong n = text.toLongLong(&ok, 10);
  if (!ok || n < 0 || n > std::numeric_limits<int>::max())
    return QStringLiteral("a whole number from 0 to %1").arg(std::numeric_limits<int>::max());
  out = int(n);
  return {};
}

// Takes bytes written as pairs of hex digits.
QString takeHex(const QString& text, QByteArray& out) {
  static const QRegularExpression pairs(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
  if (!pairs.match(text).hasMatch()) return QStringLiteral("bytes as pairs of hex digits, such as 4142");
  out = QByteArray::fromHex(text.toLatin1());
  return {};
}

// One entry per option. A switch (no value name) is off unless given; an
// option with a value takes its default when not given, read the same way
// as a given value, so that the default --help shows is the one in force.
struct Option {
  const char* name;
  const char* help;
  const char* valueName;     // nullptr: a switch
  const char* defaultValue;  // for an option with a value
  // Applies the value (empty for a switch); returns what was expected when
  // the value cannot be taken, empty when it was taken.
  QString (*apply)(Setup&, const QString&);
};

const Option kOptions[] = {
    {"model", "the register's model, tarvel or ordin", "model", "ordin",
     [](Setup& s, const QString& v) {
       const QString name = v.toLower();
       if (name != QLatin1String("ordin") && name != QLatin1String("tarvel")) return QStringLiteral("ordin or tarvel");
       s.reg.modelId = name == QLatin1String("tarvel") ? orvo::kModelTarvel : orvo::kModelOrdin;
       return QString();
     }},
    {"serial",
     "the fiscal memory's serial number, 8 to 19 letters and digits, whose first 8 are the register's serial "
     "number, as another register has its own",
     "serial", "AB1234567890",
     [](Setup& s, const QString& v) {
       static const QRegularExpression serial(QStringLiteral("^[A-Za-z0-9]{8,19}$"));
       if (!serial.match(v).hasMatch()) return QStringLiteral("8 to 19 letters and digits");
       s.reg.fmSerial = v;
       s.reg.registerSerial = v.left(8);
       return QString();
     }},
    {"fiscalized", "already fiscalized", nullptr, nullptr,
     [](Setup& s, const QString&) {
       s.reg.fiscalized = true;
       s.reg.taxNumber = QStringLiteral("ПИБ:100000001");
       s.reg.commissioned = orvo::wallClock(QDate(2020, 1, 15), QTime(10, 30));
       return QString();
     }},
    {"not-zeroed", "daily report due", nullptr, nullptr,
     [](Setup& s, const QString&) {
       s.reg.notZeroed = true;
       return QString();
     }},
    {"whole-units", "keep prices in whole units (the decimals setting off)", nullptr, nullptr,
     [](Setup& s, const QString&) {
       s.reg.fractions = false;
       return QString();
     }},
    {"refuse", "refuse service mode", nullptr, nullptr,
     [](Setup& s, const QString&) {
       s.reg.refuse = true;
       return QString();
     }},
    {"refuse-first", "refuse the first N entries to service mode", "N", "0",
     [](Setup& s, const QString& v) { return takeCount(v, s.reg.refusals); }},
    {"delay", "answer delay in milliseconds", "ms", "0",
     [](Setup& s, const QString& v) { return takeCount(v, s.line.answerDelayMs); }},
    {"drop", "drop the first K answers", "K", "0",
     [](Setup& s, const QString& v) { return takeCount(v, s.line.dropAnswers); }},
    {"junk", "bytes before each answer, in hex", "hex", "",
     [](Setup& s, const QString& v) { return takeHex(v, s.line.junk); }},
    {"junk-at", "send the junk only before the N-th answer; 0 before each", "N", "0",
     [](Setup& s, const QString& v) { return takeCount(v, s.line.junkAt); }},
    {"junk-apart", "send the junk in a write of its own, 50 ms before its answer", nullptr, nullptr,
     [](Setup& s, const QString&) {
       s.line.junkApart = true;
       return QString();
     }},
    {"drop-answer", "drop the N-th answer only; 0 none", "N", "0",
     [](Setup& s, const QString& v) { return takeCount(v, s.line.dropAnswerAt); }},
    {"close-after", "close the line on the N-th frame; 0 never", "N", "0",
     [](Setup& s, const QString& v) { return takeCount(v, s.line.closeAfterFrames); }},
    {"baud", "pace the line at B baud; 0 not paced", "B", "0",
     [](Setup& s, const QString& v) { return takeCount(v, s.line.baud); }},
    {"numbered-articles", "article N holds name \"ART N\", price N and so on", nullptr, nullptr,
     [](Setup& s, const QString&) {
       for (int n = 1; n <= orvo::kArticleCount; ++n) {
         orvo::StoredArticle& a = s.reg.articles[size_t(n - 1)];
         a.name = ("ART " + QByteArray::number(n)).leftJustified(orvo::kArticleNameBytes, '\0');
         a.department = std::uint8_t(n % 10);
         a.price = std::uint32_t(n);
         a.taxIndex = std::uint8_t(n % 9);
         a.barcode = orvo::PackDigits(QByteArray::number(n), 7);
       }
       return QString();
     }},
    {"empty-currencies", "the three currency slots empty, as a register's unused slots are", nullptr, nullptr,
     [](Setup& s, const QString&) {
       s.reg.currencies.record = QByteArray(orvo::kCurrencyRecordSize, '\0');
       return QString();
     }},
    {"text-after-answer", "send a text line (the text, CR, LF) right behind each answer, in the same write",
     "text", "",
     [](Setup& s, const QString& v) {
       if (v.isEmpty()) {
         s.line.textAfterAnswer.clear();
         return QString();
       }
       const std::optional<QByteArray> line = orvo::toWin1251(v);
       if (!line) return QStringLiteral("Windows-1251 text without control characters");
       s.line.textAfterAnswer = *line + "\r\n";
       return QString();
     }},
};

QCommandLineOption commandLineOption(const Option& o) {
  const QString name = QString::fromLatin1(o.name);
  QString help = QString::fromUtf8(o.help) + QStringLiteral(" (default: ");
  if (!o.valueName) help += QStringLiteral("off");
  else if (*o.defaultValue == '\0') help += QStringLiteral("none");
  else help += QString::fromLatin1(o.defaultValue);
  help += QLatin1Char(')');
  if (!o.valueName) return QCommandLineOption(name, help);
  return QCommandLineOption(name, help, QString::fromLatin1(o.valueName), QString::fromLatin1(o.defaultValue));
}

// Where the printed path goes in the tool.
QString portHint() {
  return QStringLiteral("Type that path into Orvo's port box \"%1\" and press Enter, then \"%2\".")
      .arg(orvo::text::caption::ComPortLabel, orvo::text::OpenPort);
}

// A command line that cannot be taken: why, then the usage, on stderr.
[[noreturn]] void refuse(const QCommandLineParser& parser, const QString& why) {
  std::fprintf(stderr, "regsim: %s\n\n%s", qPrintable(why), qPrintable(parser.helpText()));
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("regsim"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ORVO_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Simulated cash register on a pseudo-terminal.\n"
                     "Prints the path of its pseudo-terminal, such as /dev/pts/5, as the first line\n"
                     "of its output and serves the register there until it is stopped (Ctrl+C).\n") +
      portHint());
  parser.addHelpOption();
  parser.addVersionOption();
  std::vector<QCommandLineOption> given;
  for (const Option& o : kOptions) {
    given.push_back(commandLineOption(o));
    parser.addOption(given.back());
  }
  if (!parser.parse(QCoreApplication::arguments())) refuse(parser, parser.errorText());
  parser.process(app);  // --help and --version

  Setup setup;
  for (size_t i = 0; i < given.size(); ++i) {
    const Option& o = kOptions[i];
    if (!o.valueName && !parser.isSet(given[i])) continue;
    const QString value = o.valueName ? parser.value(given[i]) : QString();
    const QString expected = o.apply(setup, value);
    if (!expected.isEmpty())
      refuse(parser, QStringLiteral("--%1 %2: expected %3").arg(QString::fromLatin1(o.name), value, expected));
  }
  orvo::SimLink link(setup.reg);
  link.setOptions(setup.line);
  PtyLine line(link, &app);
  const QString path = line.open();
  if (path.isEmpty()) {
    std::perror("regsim: pseudo-terminal");
    return 1;
  }
  // A stop asked for as soon as the path is out ends the run cleanly: the
  // handlers are in place before anyone can know the path.
  if (::pipe(signalPipe) != 0) return 1;
  QSocketNotifier sigNotifier(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(&sigNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGTERM, &sa, nullptr);
  ::sigaction(SIGINT, &sa, nullptr);

  // Scripts read the first line; a person at a terminal is told what to do with it.
  std::printf("%s\n", qPrintable(path));
  if (::isatty(STDOUT_FILENO)) std::printf("%s\n", qPrintable(portHint()));
  std::fflush(stdout);

  return app.exec();
}
