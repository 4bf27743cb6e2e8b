#include "ui/logopanel.h"

#include "link/linkengine.h"
#include "link/texttable.h"
#include "logo/logopicture.h"
#include "ui/logoview.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orvo {

namespace {
constexpr int kLogoFrame = 4 + kLogoRecordSize;  // 198

QPushButton* button(QWidget* parent, const char* name, QRect geometry) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(geometry);
  return b;
}

// The open-picture dialog OPD, offering every picture type the platform reads.
QString platformPictureChooser(QWidget* parent) {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    patterns << QStringLiteral("*.") + QString::fromLatin1(format);
  QFileDialog OPD(parent);
  OPD.setObjectName(QStringLiteral("OPD"));
  OPD.setFileMode(QFileDialog::ExistingFile);
  OPD.setAcceptMode(QFileDialog::AcceptOpen);
  OPD.setNameFilter(QStringLiteral("All (%1)").arg(patterns.join(u' ')));
  if (OPD.exec() != QDialog::Accepted) return QString();
  return OPD.selectedFiles().value(0);
}

// Progress of a chain after block b: 5, 10, 15 of 16.
int blockProgress(int b) { return std::min(16, 5 * (b + 1)); }
}  // namespace

LogoPanel::LogoPanel(QGroupBox* group, LinkEngine& engine)
    : QObject(group), GBLogo(group), engine_(engine) {
  imgGraphLogo = new LogoView(group);
  imgGraphLogo->setObjectName("imgGraphLogo");
  imgGraphLogo->setGeometry((group->width() - kLogoWidth) / 2, 22, kLogoWidth, kLogoHeight);
  imgGraphLogo->setPicture(builtInLogo());

  chbLogo = new QCheckBox(group);
  chbLogo->setObjectName("chbLogo");
  chbLogo->setGeometry(8, 78, 16, 16);
  chbLogoLabel = new QLabel(group);
  chbLogoLabel->setObjectName("chbLogoLabel");
  chbLogoLabel->setGeometry(27, 78, group->width() - 35, 16);

  const int w = group->width() - 16;
  btnLogoOpen = button(group, "btnLogoOpen", {8, 100, w, 25});
  btnLogoRead = button(group, "btnLogoRead", {8, 128, w, 25});
  btnLogoWrite = button(group, "btnLogoWrite", {8, 155, w, 25});

  choosePicture_ = [group] { return platformPictureChooser(group->window()); };

  connect(chbLogo, &QCheckBox::toggled, this, &LogoPanel::chbLogoClick);
  connect(btnLogoOpen, &QPushButton::clicked, this, &LogoPanel::btnLogoOpenClick);
  connect(btnLogoRead, &QPushButton::clicked, this, &LogoPanel::btnLogoReadClick);
  connect(btnLogoWrite, &QPushButton::clicked, this, &LogoPanel::btnLogoWriteClick);

  engine_.setHandler(Code::ReadLogo, [this](const QByteArray& p) { onBlock(p); });
  engine_.setHandler(Code::WriteLogo, [this](const QByteArray& p) { onRequest(p); });
  engine_.setHandler(Code::LogoPrintOff, [this](const QByteArray&) { onPrintSwitch(false); });
  engine_.setHandler(Code::LogoPrintOn, [this](const QByteArray&) { onPrintSwitch(true); });
}

void LogoPanel::setCaptions() {
  GBLogo->setTitle(text::caption::Logo);
  chbLogoLabel->setText(text::caption::PrintLogo);
  btnLogoOpen->setText(text::caption::LoadLogo);
  btnLogoRead->setText(text::caption::ReadButton);
  btnLogoWrite->setText(text::caption::WriteButton);
}

// A file that cannot be read leaves the old picture and shows why.
void LogoPanel::btnLogoOpenClick() {
  const QString path = choosePicture_ ? choosePicture_() : QString();
  if (path.isEmpty()) return;
  // A regular file is read by its name, so that its suffix names the type
  // too. Anything else (a pipe, a device chosen by mistake) is opened without
  // waiting and read as it stands, so that it cannot hold the window.
  QImageReader reader;
  QFile device;
  if (const QFileInfo info(path); info.exists() && !info.isFile()) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || !device.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
      const QString error = fd < 0 ? qt_error_string(errno) : device.errorString();
      if (fd >= 0) ::close(fd);
      engine_.messenger().show(text::TitleError, error);
      return;
    }
    reader.setDevice(&device);
  } else {
    reader.setFileName(path);
  }
  reader.setAutoTransform(true);
  const QImage loaded = reader.read();
  if (loaded.isNull()) {
    engine_.messenger().show(text::TitleError, reader.errorString());
    return;
  }
  imgGraphLogo->setPicture(toLogoPicture(loaded));
}

void LogoPanel::chbLogoClick() {
  if (chbLogo->isChecked()) {
    btnLogoOpen->setEnabled(true);
    if (engine_.state().serviceModeActive) {
      btnLogoWrite->setEnabled(true);
      imgGraphLogo->setEnabled(true);
    }
  } else {
    btnLogoOpen->setEnabled(false);
    imgGraphLogo->setEnabled(false);
  }
}

void LogoPanel::requestBlock(int b) {
  const char block = char(b);
  engine_.SendArmed(engine_.build(Code::ReadLogo, QByteArrayView(&block, 1)), 0);
}

void LogoPanel::btnLogoReadClick() {
  const char block0 = 0;
  engine_.readCommand(Code::ReadLogo, QByteArrayView(&block0, 1));
}

void LogoPanel::onBlock(const QByteArray& payload) {
  engine_.stopRequest();
  const LogoBlock block = decodeLogoRecord(payload);
  engine_.view().setProgress(blockProgress(block.block));
  btnLogoWrite->setEnabled(true);
  // A block past the last names rows outside the logo: nothing is drawn.
  imgGraphLogo->paintBlock(block);
  chbLogo->setChecked(block.print);
  engine_.resetRx();
  if (block.block >= kLogoBlocks - 1) {
    engine_.view().setProgress(0);
    engine_.view().setStatus(text::InServiceMode);
    return;
  }
  engine_.view().setStatus(text::Reading);
  requestBlock(block.block + 1);
}

bool LogoPanel::sendBlock(int b) {
  const LogoBitmap bitmap = sampleLogo(imgGraphLogo->picture());
  engine_.build(Code::WriteLogo, encodeLogoRecord(b, bitmap, chbLogo->isChecked()));
  return engine_.SendOnce(kLogoFrame);
}

void LogoPanel::btnLogoWriteClick() {
  engine_.resetRx();
  if (!engine_.state().serviceModeActive) return;
  engine_.view().setStatus(text::Writing);
  if (!sendBlock(0)) return;
  engine_.view().setProgress(1);
}

// The register names the block it wants next, 1 after block 0 and 2 after
// block 1; the write is complete once block 2 has gone out.
void LogoPanel::onRequest(const QByteArray& payload) {
  engine_.stopRequest();
  if (!engine_.state().serviceModeActive) {
    // Dropped whole, so that it cannot spoil the next answer.
    engine_.resetRx();
    return;
  }
  const int b = requestedLogoBlock(payload);
  engine_.resetRx();
  LinkView& view = engine_.view();
  if (b >= kLogoBlocks) {
    // No such block: nothing is sent, and the chain ends as a complete one.
    view.setProgress(0);
    view.setStatus(text::InServiceMode);
    return;
  }
  view.setStatus(text::Writing);
  if (!sendBlock(b)) return;
  if (b < kLogoBlocks - 1) {
    view.setProgress(blockProgress(b));
  } else {
    view.setProgress(0);
    view.setStatus(text::InServiceMode);
  }
}

void LogoPanel::onPrintSwitch(bool on) {
  engine_.beginResponse();
  chbLogo->setChecked(on);
  engine_.endResponse(false);
}

}  // namespace orvo
