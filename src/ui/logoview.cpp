#include "ui/logoview.h"

#include "logo/logopicture.h"

#include <QPainter>

namespace orvo {

LogoView::LogoView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LogoView::setPicture(const QImage& picture) {
  picture_ = picture;
  shown_ = QImage();
  update();
}

bool LogoView::paintBlock(const LogoBlock& block) {
  if (!drawLogoBlock(picture_, block)) return false;
  shown_ = QImage();
  repaint();
  return true;
}

// Drawn the same whether the box is enabled or not: a logo never greys out.
// A large picture is scaled once, not on every paint.
void LogoView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  if (shown_.size() != size())
    shown_ = picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  painter.drawImage(0, 0, shown_);
}

}  // namespace orvo
