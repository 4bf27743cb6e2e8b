/*
 * Paints a round lamp whose gradient follows the lit flag; setLit asks for a repaint only when the
 * flag changes.
 */
#include "ui/led.h"

#include <QPainter>

namespace orvo {

Led::Led(QColor lit, QColor dark, QWidget* parent)
    : QWidget(parent), litColor_(lit), darkColor_(dark) {}

void Led::setLit(bool lit) {
  if (lit_ == lit) return;
  lit_ = lit;
  update();
}

void Led::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The circle fits the shorter side with a pixel free around it for the outline: 14 by 14 gives
  // 12.
  const int d = std::min(width(), height()) - 2;
  QRadialGradient g(QPointF(d * 0.35 + 1, d * 0.35 + 1), d);
  const QColor c = lit_ ? litColor_ : darkColor_;
  g.setColorAt(0, c.lighter(lit_ ? 160 : 120));
  g.setColorAt(1, c);
  p.setBrush(g);
  p.setPen(QPen(Qt::gray, 1));
  p.drawEllipse(1, 1, d, d);
}

}  // namespace orvo
