#include "ui/logopanel.h"

#include "exchange/logoexchange.h"
#include "link/texttable.h"
#include "ui/controls.h"
#include "ui/writefeedback.h"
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

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace orvo {

namespace {

// The open-picture dialog's one file type; %1 holds the name patterns.
constexpr Text kAllPictures = ORVO_TEXT("caption", "All (%1)");

// The open-picture dialog OPD, offering every picture type the platform reads.
QString platformPictureChooser(QWidget* parent) {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    patterns << QStringLiteral("*.") + QString::fromLatin1(format);
  QFileDialog OPD(parent);
  OPD.setObjectName(QStringLiteral("OPD"));
  OPD.setFileMode(QFileDialog::ExistingFile);
  OPD.setAcceptMode(QFileDialog::AcceptOpen);
  OPD.setNameFilter(kAllPictures.arg(patterns.join(u' ')));
  if (OPD.exec() != QDialog::Accepted) return QString();
  return OPD.selectedFiles().value(0);
}
}  // namespace

LogoPanel::LogoPanel(QGroupBox* group, LogoExchange& exchange, const ShownReads* shown)
    : QObject(group), GBLogo(group), exchange_(exchange) {
  imgGraphLogo = new LogoView(group);
  imgGraphLogo->setObjectName("imgGraphLogo");
  imgGraphLogo->setGeometry((group->width() - kLogoWidth) / 2, 22, kLogoWidth, kLogoHeight);
  imgGraphLogo->setPicture(builtInLogo());

  chbLogo = makeControl<QCheckBox>(group, "chbLogo", {8, 78, 16, 16});
  chbLogoLabel = new QLabel(group);
  chbLogoLabel->setObjectName("chbLogoLabel");
  chbLogoLabel->setGeometry(27, 78, group->width() - 35, 16);

  const int w = group->width() - 16;
  btnLogoOpen = makeButton(group, "btnLogoOpen", {8, 100, w, 25});
  btnLogoRead = makeButton(group, "btnLogoRead", {8, 128, w, 25});
  btnLogoWrite = makeButton(group, "btnLogoWrite", {8, 155, w, 25});

  choosePicture_ = [group] { return platformPictureChooser(group->window()); };

  connect(chbLogo, &QCheckBox::toggled, this, &LogoPanel::chbLogoClick);
  connect(btnLogoOpen, &QPushButton::clicked, this, &LogoPanel::btnLogoOpenClick);
  connect(btnLogoRead, &QPushButton::clicked, this, &LogoPanel::btnLogoReadClick);
  connect(btnLogoWrite, &QPushButton::clicked, this, &LogoPanel::btnLogoWriteClick);

  connect(&exchange_, &LogoExchange::writeOffered, btnLogoWrite,
          whenShown(shown, [this] { btnLogoWrite->setEnabled(true); }));
  // A block past the last names rows outside the logo: nothing is drawn.
  connect(&exchange_, &LogoExchange::blockRead, this, whenShown(shown, [this](const LogoBlock& block) {
            imgGraphLogo->paintBlock(block);
            chbLogo->setChecked(block.print);
          }));
  connect(&exchange_, &LogoExchange::printSwitched, chbLogo,
          whenShown(shown, [this](bool on) { chbLogo->setChecked(on); }));
  // Requests for blocks that come before any write are answered from the
  // picture as it stands.
  exchange_.setStanding([this] { return LogoData{sampleLogo(imgGraphLogo->picture()), chbLogo->isChecked()}; });

  // Beside the write button, right of the group, where the hidden currency
  // group lies. A logo write refuses no field.
  feedback_ = new WriteFeedback(exchange_, group->parentWidget(),
                                {group->x() + group->width() + 4, group->y() + 158, 128, 18},
                                QStringLiteral("btnLogoWriteSign"), {});
}

// The exchange outlives the panel: it must not ask a picture that is gone.
LogoPanel::~LogoPanel() { exchange_.setStanding({}); }

void LogoPanel::setCaptions() {
  GBLogo->setTitle(text::caption::Logo);
  chbLogoLabel->setText(text::caption::PrintLogo);
  btnLogoOpen->setText(text::caption::LoadLogo);
  btnLogoRead->setText(text::caption::ReadButton);
  btnLogoWrite->setText(text::caption::WriteButton);
  for (QPushButton* b : {btnLogoRead, btnLogoWrite}) nameButtonFor(b, text::profile::AreaLogo);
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
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || !device.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
      const QString error = fd < 0 ? qt_error_string(errno) : device.errorString();
      if (fd >= 0) ::close(fd);
      exchange_.engine().messenger().show(text::TitleError, error);
      return;
    }
#else
    device.setFileName(path);
    if (!device.open(QIODevice::ReadOnly)) {
      exchange_.engine().messenger().show(text::TitleError, device.errorString());
      return;
    }
#endif
    reader.setDevice(&device);
  } else {
    reader.setFileName(path);
  }
  reader.setAutoTransform(true);
  const QImage loaded = reader.read();
  if (loaded.isNull()) {
    exchange_.engine().messenger().show(text::TitleError, reader.errorString());
    return;
  }
  imgGraphLogo->setPicture(loaded);
  // The box now shows the dots a write sends; a picture of another size
  // lost its edges or gained black ones, and the user is told which.
  const int w = loaded.width(), h = loaded.height();
  if (w == kLogoWidth && h == kLogoHeight) return;
  const QString& note = w >= kLogoWidth && h >= kLogoHeight   ? text::logo::LargerPicture
                        : w <= kLogoWidth && h <= kLogoHeight ? text::logo::SmallerPicture
                                                              : text::logo::OtherPicture;
  exchange_.engine().view().setStatus(note.arg(w).arg(h));
}

void LogoPanel::chbLogoClick() {
  if (chbLogo->isChecked()) {
    btnLogoOpen->setEnabled(true);
    if (exchange_.engine().state().serviceModeActive) {
      btnLogoWrite->setEnabled(true);
      imgGraphLogo->setEnabled(true);
    }
  } else {
    btnLogoOpen->setEnabled(false);
    imgGraphLogo->setEnabled(false);
  }
}

void LogoPanel::btnLogoReadClick() {
  feedback_->otherStarting();
  exchange_.read();
}

void LogoPanel::btnLogoWriteClick() {
  feedback_->writeStarting();
  exchange_.write(sampleLogo(imgGraphLogo->picture()), chbLogo->isChecked());
}

}  // namespace orvo
