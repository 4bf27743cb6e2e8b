#include "params/logoview.h"

#include <QPainter>

namespace orvo {

LogoView::LogoView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LogoView::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

// Drawn the same whether the box is enabled or not: a logo never greys out.
void LogoView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  painter.drawImage(rect(), picture_);
}

}  // namespace orvo
