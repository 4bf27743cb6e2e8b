#pragma once
#include "params/logo.h"

#include <QImage>

namespace orvo {

// A picture's dots as the register gets them: black unless the pixel is pure
// white (red, green and blue all 255); a dot outside the picture is black.
LogoBitmap sampleLogo(const QImage& picture);

// Paints one received block into the picture: a set bit pure black, a clear
// one pure white. Points outside the picture are left out; a block number
// above 2 names rows outside the logo and paints nothing. Returns whether
// anything was painted. The picture must be in the form toLogoPicture gives.
bool drawLogoBlock(QImage& picture, const LogoBlock& block);

// A loaded picture made ready to be shown, painted into and sampled: 32-bit
// RGB at its own size, transparent parts laid on white (as on the paper).
QImage toLogoPicture(const QImage& loaded);

// The logo's dots as a 96 by 48 picture: a black dot pure black, a white
// one pure white.
QImage logoDotsPicture(const LogoBitmap& dots);

// A loaded picture turned into the 96 by 48 dots a write sends: its top-left
// corner, each pixel black unless pure white, black where it has no pixels,
// transparent parts white. Sampled again it gives the same dots.
QImage toLogoDots(const QImage& loaded);

// The picture the logo box holds before any read or load: 96 by 48, black
// and white only.
QImage builtInLogo();

}  // namespace orvo
