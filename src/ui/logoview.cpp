#include "ui/logoview.h"

#include "logo/logopicture.h"
#include "params/logo.h"

#include <QPainter>

namespace orvo {

LogoView::LogoView(QWidget* parent) : QWidget(parent), picture_(logoDotsPicture(LogoBitmap())) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LogoView::setPicture(const QImage& picture) {
  picture_ = toLogoDots(picture);
  update();
}

bool LogoView::paintBlock(const LogoBlock& block) {
  if (!drawLogoBlock(picture_, block)) return false;
  repaint();
  return true;
}

// Drawn the same whether the box is enabled or not: a logo never greys out.
void LogoView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(0, 0, picture_);
}

}  // namespace orvo
