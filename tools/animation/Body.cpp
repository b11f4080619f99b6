/*
 * Draws a seated figure with Qt through the Ink helpers. The torso, neck and arms follow a pose,
 * while the legs sit at fixed scene coordinates. TorsoFrame turns the body about the hips by the
 * lean, and HeadFrame stacks the neck's tilt on top of it, so the head follows the torso. Each arm
 * reaches from a shoulder carried by the torso frame to the pose's wrist point. Its elbow is
 * solved from fixed bone lengths, and the hand is turned along the forearm. Every stroke gets its
 * own fixed seed.
 */
#include <QPainter>

#include <cmath>

#include "tools/animation/Figure.h"
#include "tools/animation/Ink.h"

namespace mojitally::Animation {
namespace {

constexpr double kUpperArm = 100;
constexpr double kForearm = 108;
constexpr QPointF kNearShoulder{-6, -138};
constexpr QPointF kFarShoulder{4, -142};
constexpr QPointF kNeckBase{-2, -150};

double Length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

// The elbow of a two-bone arm reaching from shoulder to wrist. Of the two possible elbows the
// one lower and further back is taken, as arms hang that way in every pose here.
QPointF Elbow(QPointF shoulder, QPointF wrist) {
    const QPointF reach = wrist - shoulder;
    // The distance is capped just under the full arm length of 208, so a wrist out of reach still
    // has a real elbow. A wrist 300 away is treated as 207.5 away.
    const double distance = std::min(Length(reach), kUpperArm + kForearm - 0.5);
    // This is the law of cosines: along is how far down the shoulder-to-wrist line the elbow's
    // foot lies. For distance 150 it is (10000 - 11664 + 22500) / 300 ≈ 69.5, and across is
    // sqrt(10000 - 4830) ≈ 71.9.
    const double along =
        (kUpperArm * kUpperArm - kForearm * kForearm + distance * distance) / (2 * distance);
    // A wrist too close for the bones to fold makes along longer than the upper arm; the clamp
    // then puts the elbow on the line.
    const double across = std::sqrt(std::max(0.0, kUpperArm * kUpperArm - along * along));
    const QPointF unit = reach / Length(reach);
    const QPointF side{-unit.y(), unit.x()};
    const QPointF a = shoulder + unit * along + side * across;
    const QPointF b = shoulder + unit * along - side * across;
    // With y growing downwards, the larger x + 0.5·y picks the elbow further towards positive x
    // and lower, with height weighted by half.
    return a.x() + 0.5 * a.y() > b.x() + 0.5 * b.y() ? a : b;
}

void DrawHand(QPainter& painter, QPointF wrist, QPointF elbow, double press, const QColor& cuff,
              unsigned seed) {
    const QPointF direction = wrist - elbow;
    painter.save();
    painter.translate(wrist);
    // atan2 gives radians and rotate takes degrees; the press angle is added on top of the
    // forearm's direction.
    painter.rotate(std::atan2(direction.y(), direction.x()) * 180 / M_PI + press);
    Ink::DrawShape(
        painter,
        Ink::Curve({{-2, -7}, {10, -8}, {19, -4}, {23, 2}, {16, 7}, {4, 8}, {-2, 6}}, true),
        Ink::kPaper, 2.2, seed);
    Ink::DrawLine(painter, Ink::Curve({{8, 4}, {14, 3}, {19, 1}}, false), 1.6, seed + 1);
    Ink::DrawShape(painter, Ink::Curve({{-6, -10}, {0, -10}, {1, 0}, {0, 10}, {-6, 10}}, true),
                   cuff, 2.2, seed + 2);
    painter.restore();
}

}  // namespace

QTransform TorsoFrame(const Pose& pose) {
    return QTransform().translate(kHip.x(), kHip.y()).rotate(pose.torsoLean);
}

QTransform HeadFrame(const Pose& pose) {
    // A QTransform product applies the left factor first: points are tilted about the neck base,
    // then carried by the torso's lean about the hips.
    return QTransform().translate(kNeckBase.x(), kNeckBase.y()).rotate(pose.neckTilt) *
           TorsoFrame(pose);
}

void DrawNeck(QPainter& painter, const Pose& pose) {
    painter.save();
    painter.setTransform(HeadFrame(pose));
    Ink::DrawTube(painter, Ink::Curve({{2, 12}, {0, -10}, {-4, -34}}, false), 22, Ink::kPaper, 31);
    painter.restore();
}

void DrawTorso(QPainter& painter, const Pose& pose) {
    // Bending forward rounds the upper back.
    const double hunch = std::clamp(-pose.torsoLean / 40, 0.0, 1.0) * 12;
    painter.save();
    painter.setTransform(TorsoFrame(pose));
    Ink::DrawShape(painter,
                   Ink::Curve({{-42, 10},
                               {-46, -40},
                               {-40, -100},
                               {-30, -140},
                               {-14, -162},
                               {10, -166},
                               {30 + hunch, -148},
                               {40 + hunch, -110},
                               {44, -60},
                               {46, 10}},
                              true),
                   Ink::kPaleBlue, 3, 41);
    Ink::DrawLine(painter, Ink::Curve({{-16, -160}, {-2, -152}, {12, -160}}, false), 2.4, 42);
    Ink::DrawLine(painter, Ink::Curve({{-34, -30}, {-20, -24}, {-4, -28}}, false), 2, 43);
    Ink::DrawLine(painter, Ink::Curve({{18, -60}, {26, -36}, {28, -8}}, false), 1.8, 44);
    painter.restore();
}

void DrawLegs(QPainter& painter) {
    Ink::DrawShape(painter,
                   Ink::Curve({{506, 432}, {544, 432}, {556, 422}, {548, 410}, {522, 412}}, true),
                   Ink::kPaper, 2.4, 51);
    Ink::DrawShape(painter,
                   Ink::Curve({{516, 396},
                               {500, 370},
                               {440, 366},
                               {388, 376},
                               {360, 392},
                               {348, 412},
                               {360, 430},
                               {430, 433},
                               {500, 432},
                               {524, 420}},
                              true),
                   Ink::kNavy, 3, 52);
    // The two trouser creases are stroked with a plain round-capped pen over a wobbled path, not
    // filled or drawn through DrawLine.
    const QPen crease(Ink::kPaleBlue, 2, Qt::SolidLine, Qt::RoundCap);
    painter.strokePath(
        Ink::Wobble(Ink::Curve({{366, 416}, {420, 418}, {478, 424}}, false), 0.6, 53), crease);
    painter.strokePath(
        Ink::Wobble(Ink::Curve({{396, 384}, {440, 376}, {476, 378}}, false), 0.6, 54), crease);
}

void DrawArm(QPainter& painter, const Pose& pose, bool near) {
    // The shoulder is fixed in the torso frame and mapped into the scene, so it moves with the
    // lean; the wrist is taken as the pose gives it.
    const QPointF shoulder = TorsoFrame(pose).map(near ? kNearShoulder : kFarShoulder);
    const QPointF wrist = near ? pose.nearHand : pose.farHand;
    const QPointF elbow = Elbow(shoulder, wrist);
    const QColor& sleeve = near ? Ink::kPaleBlue : Ink::kShadowBlue;
    const unsigned seed = near ? 61 : 71;
    QPainterPath arm(shoulder);
    // The sleeve bends towards the elbow as a control point and reaches the forearm's midpoint,
    // then runs straight to the wrist.
    arm.quadTo(elbow, (elbow + wrist) / 2);
    arm.lineTo(wrist);
    Ink::DrawTube(painter, arm, 22, sleeve, seed);
    // This is the elbow crease: a short stroke from a quarter of the way up the upper arm, through
    // the elbow, to a fifth of the way down the forearm.
    Ink::DrawLine(
        painter,
        Ink::Curve({elbow + (shoulder - elbow) * 0.25, elbow, elbow + (wrist - elbow) * 0.2},
                   false),
        1.6, seed + 1);
    DrawHand(painter, wrist, elbow, near ? pose.nearPress : pose.farPress, sleeve, seed + 2);
}

}  // namespace mojitally::Animation
