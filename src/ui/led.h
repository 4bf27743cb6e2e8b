#pragma once
#include <QColor>
#include <QWidget>

namespace orvo {

// A small round lamp with a lit and a dark colour.
class Led : public QWidget {
  Q_OBJECT
 public:
  Led(QColor lit, QColor dark, QWidget* parent = nullptr);
  void setLit(bool lit);
  bool isLit() const { return lit_; }
  QSize sizeHint() const override { return {14, 14}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor litColor_, darkColor_;
  bool lit_ = false;
};

}  // namespace orvo
