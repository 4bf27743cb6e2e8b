#pragma once
#include <QImage>
#include <QWidget>

namespace orvo {

struct LogoBlock;

// The logo box: holds the logo's 96 by 48 dots as a black-and-white
// picture and shows them one pixel to a dot, so that what it shows is what
// a write sends and what a read drew.
class LogoView : public QWidget {
  Q_OBJECT
 public:
  explicit LogoView(QWidget* parent = nullptr);

  const QImage& picture() const { return picture_; }
  // Takes a picture of any size as the dots a write would send for it.
  void setPicture(const QImage& picture);
  // Paints a block received from the register into the picture itself and
  // shows it at once; false when the block lies outside the logo.
  bool paintBlock(const LogoBlock& block);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;  // always 96 by 48, pure black and pure white
};

}  // namespace orvo
