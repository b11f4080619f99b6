#pragma once

#include <QImage>
#include <QRect>

namespace Platform {

// The smallest rectangle outside which `next` equals `previous`; the whole of `next` when the
// two differ in size or format, or `previous` is null.
QRect ChangedRect(const QImage& previous, const QImage& next);

}  // namespace Platform
