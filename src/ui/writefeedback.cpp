/*
 * Follows one write of a panel from its start to its outcome, then shows either a timed sign or a
 * mark on the refused field. The panel calls writeStarting before it asks the exchange; the
 * exchange's finished signal brings the outcome. Outcomes that arrive while nothing is armed are
 * ignored.
 */
#include "ui/writefeedback.h"

#include "exchange/exchange.h"
#include "link/texttable.h"
#include "ui/fieldmark.h"

#include <QAbstractItemView>
#include <QLabel>

namespace orvo {

namespace {
int gSignDuration = 4000;
}  // namespace

void WriteFeedback::setSignDuration(int ms) { gSignDuration = ms; }
int WriteFeedback::signDuration() { return gSignDuration; }

WriteFeedback::WriteFeedback(Exchange& exchange, QWidget* signParent, const QRect& signPlace,
                             const QString& signName, Finder find)
    : QObject(signParent), exchange_(exchange), find_(std::move(find)) {
  sign_ = new QLabel(text::mark::Written, signParent);
  sign_->setObjectName(signName);
  sign_->setGeometry(signPlace);
  sign_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette p = sign_->palette();
  p.setColor(QPalette::WindowText, QColor(0, 128, 0));
  sign_->setPalette(p);
  sign_->hide();
  signTimer_.setSingleShot(true);
  connect(&signTimer_, &QTimer::timeout, sign_, &QLabel::hide);
  connect(&exchange, &Exchange::finished, this, &WriteFeedback::finished);
}

void WriteFeedback::writeStarting() {
  otherStarting();
  armed_ = true;
  // Read before the new request is made, so it tells of an earlier operation. If one is running,
  // the first finished only clears skipOne_ and the second is taken as the write's outcome.
  skipOne_ = exchange_.busy();
}

void WriteFeedback::otherStarting() {
  armed_ = false;
  signTimer_.stop();
  sign_->hide();
  clearMarks();
}

void WriteFeedback::clearMarks() {
  // Guarded pointers, because a marked widget may be destroyed before its mark is cleared.
  for (const QPointer<QObject>& target : marked_)
    if (FieldMark* m = FieldMark::on(target)) m->clear();
  marked_.clear();
}

void WriteFeedback::finished(const Outcome& outcome) {
  if (!armed_) return;
  if (skipOne_) {
    skipOne_ = false;
    return;
  }
  armed_ = false;
  if (outcome.ok()) {
    sign_->show();
    sign_->raise();
    signTimer_.start(gSignDuration);
    return;
  }
  if (outcome.kind != Outcome::Refused || !find_) return;
  const Target t = find_(outcome.field);
  if (t.grid && t.cell.isValid()) {
    FieldMark::markCell(t.grid, t.cell, t.hint);
    marked_.push_back(t.grid);
  } else if (t.control) {
    FieldMark::mark(t.control, t.hint);
    marked_.push_back(t.control);
  }
}

WriteFeedback::Finder fieldTable(std::vector<FieldEntry> entries) {
  return [entries = std::move(entries)](const QString& field) {
    // The first entry with the field's name wins, and only its hint is asked for; an unlisted
    // field gives an empty target, which marks nothing.
    for (const FieldEntry& e : entries)
      if (e.field == field) return WriteFeedback::Target{e.control, nullptr, {}, e.hint ? e.hint() : QString()};
    return WriteFeedback::Target{};
  };
}

}  // namespace orvo
