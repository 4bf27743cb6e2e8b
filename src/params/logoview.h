#pragma once
#include <QImage>
#include <QWidget>

namespace orvo {

// The logo box: holds a picture of any size and shows it stretched over
// the whole box.
class LogoView : public QWidget {
  Q_OBJECT
 public:
  explicit LogoView(QWidget* parent = nullptr);

  const QImage& picture() const { return picture_; }
  void setPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace orvo
