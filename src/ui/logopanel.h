#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace orvo {

class LinkEngine;
class LogoView;

// The merchant's 96 by 48 logo and its print setting: read in three blocks
// with 0x50, written in three blocks with 0x55 as the register asks for
// them, switched by the register's 0xC0 (off) and 0xC5 (on) frames.
class LogoPanel : public QObject {
  Q_OBJECT
 public:
  // Asks for a picture file; an empty result means the user cancelled.
  using PictureChooser = std::function<QString()>;

  LogoPanel(QGroupBox* group, LinkEngine& engine);

  // Replaces the platform's open-picture dialog (tests answer with a path).
  void setPictureChooser(PictureChooser chooser) { choosePicture_ = std::move(chooser); }

  void setCaptions();
  void btnLogoOpenClick();
  void btnLogoReadClick();
  void btnLogoWriteClick();
  // Runs whenever the box changes state, by a click or by the program.
  void chbLogoClick();

  QGroupBox* GBLogo;
  LogoView* imgGraphLogo;
  QCheckBox* chbLogo;
  QLabel* chbLogoLabel;
  QPushButton* btnLogoOpen;
  QPushButton* btnLogoRead;
  QPushButton* btnLogoWrite;

 private:
  void onBlock(const QByteArray& payload);
  void onRequest(const QByteArray& payload);
  void onPrintSwitch(bool on);
  // Builds the 0x55 frame of block b from the picture and sends it once.
  bool sendBlock(int b);
  void requestBlock(int b);

  LinkEngine& engine_;
  PictureChooser choosePicture_;
};

}  // namespace orvo
