#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

#include "gui/core/Canvas.h"
#include "gui/core/Control.h"
#include "gui/core/Placement.h"

// Every conversion of a position or a rectangle between Qt and the window core. The core's
// rectangles are half-open, as QRectF's are; a QRect's right() and bottom() are its last pixel,
// one short of the edge, so a QRect is read by its size.
namespace mojitally::Gui {

inline RectF ToRectF(const QRectF& rect) {
    return {float(rect.left()), float(rect.top()), float(rect.right()), float(rect.bottom())};
}

inline RectF ToRectF(const QRect& rect) {
    return {float(rect.x()), float(rect.y()), float(rect.x() + rect.width()),
            float(rect.y() + rect.height())};
}

inline QRectF ToQRectF(const RectF& rect) {
    return {QPointF(rect.Left, rect.Top), QPointF(rect.Right, rect.Bottom)};
}

// The pixels a rectangle touches, each one whole.
inline QRect ToAlignedQRect(const RectF& rect) {
    return ToQRectF(rect).toAlignedRect();
}

inline ScreenRect ToScreenRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline PointF ToPointF(const QPointF& point) {
    return {float(point.x()), float(point.y())};
}

// The nearest pixel.
inline QPoint ToQPoint(PointF point) {
    return QPointF(point.X, point.Y).toPoint();
}

}  // namespace mojitally::Gui
