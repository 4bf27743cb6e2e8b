// The message dialog's title bar as a display server shows it. Offscreen
// there is no title bar, so the check runs the window on an Xvfb server, in a
// child run of this binary, and reads the title the window manager is given.

#include "link/texttable.h"
#include "ui/dialogunit.h"
#include "ui/mainform.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

const char* kChild = "ORVO_TITLEBAR_CHILD";

// The window's title as given to the X server, or an error text.
QString xTitle(WId window) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_NAME")});
  if (!xprop.waitForFinished(5000)) return QStringLiteral("<xprop did not finish>");
  const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
  const qsizetype open = out.indexOf(u'"');
  const qsizetype close = out.lastIndexOf(u'"');
  if (open < 0 || close <= open) return QStringLiteral("<no title: ") + out.trimmed() + u'>';
  return out.mid(open + 1, close - open - 1);
}

// Runs only as the child, on the X server: the program's own set-up (the
// application name set as main() sets it), a real message, its title read.
TEST(TitleBarChild, MessageDialogTitle) {
  if (!qEnvironmentVariableIsSet(kChild)) GTEST_SKIP() << "runs as the child of TitleBar.EmptyOnAnXServer";
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  QCoreApplication::setApplicationName(text::ApplicationTitle);
  TMainForm form;
  form.show();
  QString title = QStringLiteral("<no dialog>");
  QTimer::singleShot(500, [&] {
    if (auto* d = qobject_cast<TDialog*>(QApplication::activeModalWidget())) {
      title = xTitle(d->winId());
      d->Button1->click();
    }
  });
  auto* box = form.findChild<QComboBox*>("CB_ComPort");
  box->lineEdit()->setText(QStringLiteral("/dev/orvo-no-such-port"));
  QMetaObject::invokeMethod(box->lineEdit(), "returnPressed");
  form.findChild<QPushButton*>("btnCOM")->click();  // the could-not-open message
  EXPECT_TRUE(title.trimmed().isEmpty()) << "title bar reads \"" << title.toStdString() << '"';
}

TEST(TitleBar, EmptyOnAnXServer) {
  if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xprop").isEmpty())
    GTEST_SKIP() << "needs Xvfb and xprop (packages xvfb, x11-utils)";
  QProcess server;
  server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                        QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                        QStringLiteral("-screen"), QStringLiteral("0"),
                                        QStringLiteral("1024x768x24")});
  ASSERT_TRUE(server.waitForStarted(5000));
  ASSERT_TRUE(server.waitForReadyRead(10000)) << "Xvfb gave no display number";
  const QString display = u':' + QString::fromLatin1(server.readAllStandardOutput()).trimmed();

  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kChild), QStringLiteral("1"));
  env.insert(QStringLiteral("DISPLAY"), display);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=TitleBarChild.*")});
  const bool finished = child.waitForFinished(30000);
  const QString output = QString::fromLocal8Bit(child.readAll());
  server.terminate();
  server.waitForFinished(3000);
  ASSERT_TRUE(finished) << output.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
