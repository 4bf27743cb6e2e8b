#pragma once
// orvoctl run as a script runs it: the real program as a child process, its
// exit status and what it wrote to standard output and standard error.
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace orvo::testing {

inline QString orvoctl() { return qEnvironmentVariable("ORVOCTL"); }
inline QString regsim() { return qEnvironmentVariable("REGSIM"); }

struct Ran {
  int exit = -1;
  QString out, err;
  qint64 ms = 0;
};

// English unless a test asks for another language.
inline QProcessEnvironment environment(const QString& lang = QStringLiteral("C.UTF-8"), const QString& language = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("LANGUAGE");
  env.remove("LC_MESSAGES");
  env.insert("LC_ALL", lang);
  env.insert("LANG", lang);
  if (!language.isEmpty()) env.insert("LANGUAGE", language);
  return env;
}

// prepare, when given, sets up the process before it starts (where its
// standard output goes, for one).
inline Ran run(const QStringList& args, const QProcessEnvironment& env = environment(), int limitMs = 30000,
               const std::function<void(QProcess&)>& prepare = {}) {
  QProcess p;
  p.setProcessEnvironment(env);
  if (prepare) prepare(p);
  QElapsedTimer t;
  t.start();
  p.start(orvoctl(), args);
  Ran r;
  if (!p.waitForFinished(limitMs)) {
    p.kill();
    p.waitForFinished(3000);
    r.err = "did not end";
    return r;
  }
  r.ms = t.elapsed();
  r.exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

inline std::string shown(const Ran& r) {
  return ("exit " + QString::number(r.exit) + "\nout:\n" + r.out + "\nerr:\n" + r.err).toStdString();
}

// An article file of `rows` lines as the window saves it under a C locale:
// line n holds "ART n", bar code 100000 + n, department n mod 10, price
// n.5 and the tax letter А.
inline QByteArray articleFile(int rows) {
  QByteArray out;
  for (int n = 1; n <= rows; ++n)
    out += QByteArray::number(n) + ",\"ART " + QByteArray::number(n) + "\",\"" + QByteArray::number(100000 + n) + "\"," +
           QByteArray::number(n % 10) + "," + QByteArray::number(n) + ".5,\"\xC0\"\r\n";
  return out;
}

inline QJsonDocument json(const Ran& r) { return QJsonDocument::fromJson(r.out.toUtf8()); }

}  // namespace orvo::testing
