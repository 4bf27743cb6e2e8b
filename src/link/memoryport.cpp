/*
 * Carries bytes between two joined ports in memory: write() puts them straight into the peer's
 * input, and a queued call on the peer then emits rxChar, whose slots can take them with read().
 * Both ends must be open for bytes to pass, since a closed one refuses writes and drops what is
 * delivered to it.
 */
#include "link/memoryport.h"

#include <QMetaObject>

#include <cerrno>

namespace orvo {

MemoryPort::MemoryPort(QObject* parent) : SerialPort(parent) {}

MemoryPort::~MemoryPort() {
  if (peer_) peer_->peer_ = nullptr;
}

void MemoryPort::connectPair(MemoryPort& a, MemoryPort& b) {
  a.peer_ = &b;
  b.peer_ = &a;
}

PortError MemoryPort::open() {
  if (!openFailure_.ok()) return openFailure_;
  open_ = true;
  if (!input_.isEmpty()) announce();
  return {};
}

void MemoryPort::close() {
  open_ = false;
  input_.clear();
}

PortError MemoryPort::write(const QByteArray& bytes) {
  if (!open_) return {PortError::WriteFailed, EBADF, name_};
  if (recordWrites_) written_.append(bytes);
  if (peer_) peer_->deliver(bytes);
  return {};
}

QByteArray MemoryPort::read(qint64 max) {
  const QByteArray out = input_.left(max);
  input_.remove(0, out.size());
  return out;
}

void MemoryPort::deliver(const QByteArray& bytes) {
  if (!open_) return;  // a closed port hears nothing
  input_.append(bytes);
  announce();
}

// Like QSerialPort, never from inside its own announcement: bytes that come
// while a slot of rxChar still runs wait unannounced until more bytes come.
void MemoryPort::announce() {
  if (announcePending_ || announcing_) return;
  announcePending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        announcePending_ = false;
        // The port may have been closed or read empty between the posting and this call.
        if (!open_ || input_.isEmpty()) return;
        announcing_ = true;
        // The count is taken now, not at posting: writes of 3 and 5 bytes before the loop runs
        // give one rxChar(8).
        emit rxChar(int(input_.size()));
        announcing_ = false;
      },
      Qt::QueuedConnection);
}

void MemoryPort::pullCable() {
  if (peer_ && peer_->open_) {
    MemoryPort* p = peer_;
    QMetaObject::invokeMethod(
        p,
        [p] {
          if (!p->open_) return;
          // Closed before the signal, so slots of lost() see isOpen() false and the unread input
          // gone.
          p->close();
          emit p->lost({PortError::LineEnded, 0, p->name_});
        },
        Qt::QueuedConnection);
  }
}

}  // namespace orvo
