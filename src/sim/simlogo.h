#pragma once
#include "params/logo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace orvo {

// The register's logo and its print setting, and its side of the logo
// commands. Both return the complete answer frames.
struct SimLogo {
  SimLogo();

  LogoBitmap bitmap;
  bool print = false;

  // 0x50: the asked block as a LogoRecord; nothing for a block past the last.
  QList<QByteArray> read(QByteArrayView payload) const;
  // 0x55: stores the block and its print flag and asks for the next block;
  // after the last block, and for a block past it, it answers nothing.
  QList<QByteArray> write(QByteArrayView payload);
};

}  // namespace orvo
