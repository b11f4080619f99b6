/*
 * Turns lists of points into smooth paths and inks them with a seeded, hand-drawn waver. Curve
 * builds Catmull-Rom cubics. Wobble, DrawLine, DrawShape and DrawTube all pass through Resample,
 * which flattens a path into evenly spaced points with normals, and then push those points
 * sideways by a Waver built from the seed. Nothing depends on time, so the same path and seed give
 * the same strokes on every call.
 */
#include "tools/animation/Ink.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace mojitally::Ink {
namespace {

constexpr double kStep = 2.5;  // pixels between samples of a line

// Two sines of seeded frequency and phase: smooth, never repeating over a drawing's length.
class Waver {
  public:
    // Hash gives values in [0, 1), so f1 lies between 0.035 and 0.045 radians per pixel, f2
    // between 0.09 and 0.12, and each phase somewhere within a full turn.
    explicit Waver(unsigned seed)
        : f1_(0.035 + 0.01 * Hash(seed, 1)),
          f2_(0.09 + 0.03 * Hash(seed, 2)),
          p1_(6.28 * Hash(seed, 3)),
          p2_(6.28 * Hash(seed, 4)) {}
    // The weights 0.65 and 0.35 sum to 1, so the result stays within -1 to 1, and each caller
    // scales it by its own amount.
    double At(double distance) const {
        return 0.65 * std::sin(distance * f1_ + p1_) + 0.35 * std::sin(distance * f2_ + p2_);
    }

  private:
    // Integer mixing of seed and salt; unsigned overflow wraps, and the final modulus maps the
    // result to between 0 and 10006/10007.
    static double Hash(unsigned seed, unsigned salt) {
        unsigned x = seed * 2654435761u + salt * 40503u;
        x ^= x >> 15;
        x *= 2246822519u;
        x ^= x >> 13;
        return (x % 10007) / 10007.0;
    }
    double f1_, f2_, p1_, p2_;
};

struct Sample {
    QPointF point;
    QPointF normal;
    // Arc length from the start of the path to this sample.
    double distance;
};

// Points every kStep pixels along the path's flattened outline, with unit normals.
std::vector<Sample> Resample(const QPainterPath& path) {
    QPolygonF line;
    // Subpaths are joined end to end, so the step from one subpath to the next counts as a
    // straight stretch of the line.
    for (const QPolygonF& part : path.toSubpathPolygons()) line += part;
    std::vector<double> at(line.size(), 0);
    for (int i = 1; i < line.size(); ++i) {
        const QPointF d = line[i] - line[i - 1];
        at[i] = at[i - 1] + std::hypot(d.x(), d.y());
    }
    const double length = at.back();
    // At least four intervals even for tiny paths: a 100-pixel path gets 40 intervals and 41
    // samples, and a 5-pixel path gets 4.
    const int count = std::max(4, int(length / kStep));
    std::vector<Sample> samples;
    samples.reserve(count + 1);
    int segment = 1;
    for (int i = 0; i <= count; ++i) {
        const double distance = length * i / count;
        while (segment < line.size() - 1 && at[segment] < distance) ++segment;
        const QPointF from = line[segment - 1], to = line[segment];
        const double span = at[segment] - at[segment - 1];
        // Repeated points give a zero-length segment, which falls back to its start point and a
        // horizontal tangent instead of dividing by zero.
        const double t = span > 0 ? (distance - at[segment - 1]) / span : 0;
        const QPointF tangent = span > 0 ? (to - from) / span : QPointF(1, 0);
        // The normal is the unit tangent turned a quarter turn.
        samples.push_back({from + (to - from) * t, {-tangent.y(), tangent.x()}, distance});
    }
    return samples;
}

// Width factor along a stroke, for t from 0 to 1: a smoothstep that rises from 0.3 at either end
// to 1 across the outer 30 percent. At t 0.15, edge is 0.5, smooth is 0.5, and the result is 0.65.
double Taper(double t) {
    const double edge = std::min(t, 1 - t) / 0.3;
    const double smooth = edge >= 1 ? 1 : edge * edge * (3 - 2 * edge);
    return 0.3 + 0.7 * smooth;
}

}  // namespace

QPainterPath Curve(const std::vector<QPointF>& points, bool closed) {
    const int count = int(points.size());
    auto at = [&](int i) {
        // Closed curves wrap their neighbours around; open curves repeat their end points.
        if (closed) return points[(i + count) % count];
        return points[std::clamp(i, 0, count - 1)];
    };
    QPainterPath path(points.front());
    // A closed curve needs one extra segment back to the first point.
    const int segments = closed ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Catmull-Rom tangents become Bezier handles: with p0 (0,0), p1 (6,0) and p2 (12,6), the
        // first handle is (6,0) + (2,1) = (8,1).
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    if (closed) path.closeSubpath();
    return path;
}

QPainterPath Wobble(const QPainterPath& path, double amount, unsigned seed) {
    const Waver waver(seed);
    QPolygonF polygon;
    for (const Sample& s : Resample(path))
        polygon << s.point + s.normal * amount * waver.At(s.distance);
    QPainterPath result;
    result.addPolygon(polygon);
    // After closeSubpath the current position returns to the first element, so closed inputs stay
    // closed here.
    if (path.elementCount() > 1 && QPointF(path.elementAt(0)) == path.currentPosition()) {
        result.closeSubpath();
    }
    return result;
}

void DrawLine(QPainter& painter, const QPainterPath& path, double width, unsigned seed) {
    const Waver waver(seed);
    // The offset seed makes the width waver independently of the centre line.
    const Waver pressure(seed + 7919);
    const std::vector<Sample> samples = Resample(path);
    // Guards the division below for a path of zero length.
    const double length = std::max(1.0, samples.back().distance);
    QPolygonF left, right;
    for (const Sample& s : samples) {
        const QPointF centre = s.point + s.normal * 0.9 * waver.At(s.distance);
        // Pressure changes the width by up to a quarter either way: with width 2, the half-width
        // in the middle ranges from 0.75 to 1.25, and at the ends it is 0.3 times that.
        const double half =
            0.5 * width * Taper(s.distance / length) * (1 + 0.25 * pressure.At(s.distance * 1.7));
        left << centre + s.normal * half;
        // Prepending reverses the right edge, so left followed by right walks once around the
        // outline as a single polygon.
        right.prepend(centre - s.normal * half);
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNavy);
    painter.drawPolygon(left + right);
    painter.restore();
}

void DrawShape(QPainter& painter, const QPainterPath& outline, const QColor& fill, double width,
               unsigned seed) {
    const QPainterPath wobbled = Wobble(outline, 0.8, seed);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(wobbled);
    QPen pen(kNavy, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Stroking the same wobbled path after the fill hides the fill's edge under the ink.
    painter.strokePath(wobbled, pen);
    painter.restore();
}

void DrawTube(QPainter& painter, const QPainterPath& centre, double thickness, const QColor& fill,
              unsigned seed) {
    const QPainterPath wobbled = Wobble(centre, 0.7, seed);
    // The navy band is 5 pixels wider than the fill drawn over it, which leaves 2.5 pixels of ink
    // showing on each side.
    painter.strokePath(wobbled,
                       QPen(kNavy, thickness + 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(wobbled, QPen(fill, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace mojitally::Ink
