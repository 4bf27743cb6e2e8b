#pragma once
#include <QImage>
#include <QWidget>

namespace orvo {

struct LogoBlock;

// The logo box: holds a picture of any size and shows it stretched over
// the whole box.
class LogoView : public QWidget {
  Q_OBJECT
 public:
  explicit LogoView(QWidget* parent = nullptr);

  const QImage& picture() const { return picture_; }
  void setPicture(const QImage& picture);
  // Paints a block received from the register into the picture itself and
  // shows it at once; false when the block lies outside the logo.
  bool paintBlock(const LogoBlock& block);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QImage shown_;  // the picture at the box's size, made when first painted
};

}  // namespace orvo
