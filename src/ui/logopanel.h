#pragma once
#include "ui/shownreads.h"
#include <QObject>
#include <QString>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace orvo {

class WriteFeedback;

class LogoExchange;
class LogoView;

// The merchant's 96 by 48 logo and its print setting, read and written by
// the logo exchange: the picture is sampled when the write is pressed, and
// each block read is painted into it as it arrives.
class LogoPanel : public QObject {
  Q_OBJECT
 public:
  // Asks for a picture file; an empty result means the user cancelled.
  using PictureChooser = std::function<QString()>;

  LogoPanel(QGroupBox* group, LogoExchange& exchange, const ShownReads* shown = nullptr);
  ~LogoPanel() override;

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
  LogoExchange& exchange_;
  WriteFeedback* feedback_ = nullptr;  // marks a refused field, signs a write done
  PictureChooser choosePicture_;
};

}  // namespace orvo
