#pragma once

#include <QColor>
#include <QPainterPath>

#include <vector>

class QPainter;

// The hand-drawn look: every line wavers a little along its length, the same way on every frame
// (the waver follows the seed, not the time), so still parts of the picture stay still.
namespace mojitally::Ink {

inline const QColor kNavy{0x18, 0x20, 0x40};
inline const QColor kPaleBlue{0xB9, 0xD0, 0xEE};
inline const QColor kShadowBlue{0x8E, 0xA6, 0xCC};
inline const QColor kPaper{0xFF, 0xFF, 0xF9};

// A smooth closed or open curve through the points (Catmull-Rom turned into cubic Beziers).
QPainterPath Curve(const std::vector<QPointF>& points, bool closed);

// The path resampled into a fine polyline pushed sideways by a smooth, seeded waver.
QPainterPath Wobble(const QPainterPath& path, double amount, unsigned seed);

// A pen line that swells in the middle and thins towards both ends.
void DrawLine(QPainter& painter, const QPainterPath& path, double width, unsigned seed);

// A closed outline: filled with `fill`, then inked all round at an even width.
void DrawShape(QPainter& painter, const QPainterPath& outline, const QColor& fill, double width,
               unsigned seed);

// A limb or sleeve: a round-ended band of `fill` with an ink edge on both sides.
void DrawTube(QPainter& painter, const QPainterPath& centre, double thickness, const QColor& fill,
              unsigned seed);

}  // namespace mojitally::Ink
