/*
 * Draws one frame: the fixed floor and laptop first, then the figure from back to front, with the
 * far arm, legs, neck, torso, head and finally the near arm, each later call covering the earlier
 * ones. DrawScene turns on antialiasing on the painter it is given, since main creates a new
 * painter for every frame.
 */
#include <QPainter>

#include "tools/animation/Figure.h"
#include "tools/animation/Ink.h"

namespace mojitally::Animation {
namespace {

void DrawFloor(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Ink::kPaleBlue));
    painter.drawEllipse(QPointF(420, 434), 220, 12);
    Ink::DrawLine(painter, Ink::Curve({{14, 436}, {240, 434}, {420, 437}, {610, 435}}, false), 2.6,
                  11);
    Ink::DrawLine(painter, Ink::Curve({{630, 436}, {668, 435}, {686, 436}}, false), 2.2, 12);
}

// Closed path with straight edges; DrawShape still wobbles it like any curve.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

void DrawLaptop(QPainter& painter) {
    Ink::DrawShape(painter, Polygon({{42, 420}, {12, 238}, {30, 232}, {62, 414}}), Ink::kNavy, 2.6,
                   21);
    Ink::DrawShape(painter, Polygon({{38, 402}, {21, 252}, {29, 248}, {50, 398}}), Ink::kPaleBlue,
                   1.4, 22);
    Ink::DrawShape(painter, Polygon({{36, 429}, {312, 429}, {312, 420}, {36, 420}}), Ink::kNavy,
                   2.4, 23);
    Ink::DrawShape(painter, Polygon({{36, 420}, {312, 420}, {300, 410}, {46, 410}}), Ink::kPaleBlue,
                   2.6, 24);
    // Two rows of 11 key strokes, with the lower row shifted 6 pixels left and 3.5 down; the seeds
    // 30 to 51 are different for each key.
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 11; ++i) {
            const double x = 96 + i * 18 - row * 6, y = 413.5 + row * 3.5;
            Ink::DrawLine(painter, Ink::Curve({{x, y}, {x + 6, y}, {x + 12, y}}, false), 1.8,
                          30 + row * 11 + i);
        }
    }
}

}  // namespace

void DrawScene(QPainter& painter, const Pose& pose) {
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFloor(painter);
    DrawLaptop(painter);
    DrawArm(painter, pose, false);
    DrawLegs(painter);
    DrawNeck(painter, pose);
    DrawTorso(painter, pose);
    DrawHead(painter, pose);
    DrawArm(painter, pose, true);
}

}  // namespace mojitally::Animation
