/*
 * Draws the figure's head inside the transform HeadFrame gives for the pose, layer by layer from
 * back to front: the ponytail, the face, the hair with the ear over it, then the eye and glasses.
 * Each Ink call carries its own fixed seed, so a part's wobble comes out the same on every frame,
 * and only the parts driven by the pose change. DrawHead wraps all of this in save and restore, so
 * the painter's state is the same after the call as before it.
 */
#include <QPainter>

#include "tools/animation/Figure.h"
#include "tools/animation/Ink.h"

namespace mojitally::Animation {
namespace {

// Pivot of the ponytail in head coordinates; the rotation in DrawPonytail turns the hair about
// this point.
constexpr QPointF kHairTie{30, -102};

void DrawPonytail(QPainter& painter, const Pose& pose) {
    painter.save();
    // Translating first makes the following rotation pivot about the tie. With torsoLean -48 and
    // neckTilt 26 the head sum is -22, so the hair turns by 13.2 degrees plus pose.ponytail.
    painter.translate(kHairTie);
    // Hair hangs: it gives back much of the head's turn, and swings on top of that.
    painter.rotate(-0.6 * (pose.torsoLean + pose.neckTilt) + pose.ponytail);
    Ink::DrawShape(painter,
                   Ink::Curve({{-4, -8},
                               {16, -12},
                               {34, -2},
                               {42, 22},
                               {38, 50},
                               {46, 76},
                               {30, 62},
                               {22, 34},
                               {10, 12},
                               {-6, 6}},
                              true),
                   Ink::kNavy, 2.5, 81);
    painter.strokePath(
        Ink::Wobble(Ink::Curve({{12, -4}, {28, 8}, {32, 34}, {34, 56}}, false), 0.5, 82),
        QPen(Ink::kPaleBlue, 1.8, Qt::SolidLine, Qt::RoundCap));
    // Restoring here keeps the tie, drawn next, out of the swing rotation.
    painter.restore();
    Ink::DrawShape(painter, Ink::Curve({{24, -110}, {34, -108}, {36, -96}, {26, -94}}, true),
                   Ink::kPaleBlue, 2.2, 83);
}

void DrawFace(QPainter& painter) {
    Ink::DrawShape(painter,
                   Ink::Curve({{-8, -30},
                               {-28, -36},
                               {-38, -45},
                               {-40, -52},
                               {-37, -55},
                               {-41, -58},
                               {-41, -62},
                               {-50, -68},
                               {-42, -80},
                               {-41, -90},
                               {-36, -104},
                               {-8, -118},
                               {24, -110},
                               {38, -84},
                               {30, -50},
                               {14, -36}},
                              true),
                   Ink::kPaper, 3, 91);
    // DrawShape restores the painter when it returns, so pen and brush must be set here for the
    // plain ellipse.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Ink::kPaleBlue));
    painter.drawEllipse(QPointF(-22, -58), 8, 5);
    // Drawn after the filled face outline so this stroke sits on top of it.
    Ink::DrawLine(painter, Ink::Curve({{-41, -54}, {-37, -53}, {-34, -55}}, false), 2, 92);
}

void DrawHair(QPainter& painter) {
    Ink::DrawShape(painter,
                   Ink::Curve({{-44, -88},
                               {-40, -106},
                               {-18, -120},
                               {10, -120},
                               {32, -106},
                               {42, -80},
                               {36, -52},
                               {22, -40},
                               {14, -52},
                               {12, -70},
                               {0, -84},
                               {-22, -88},
                               {-34, -82}},
                              true),
                   Ink::kNavy, 2.5, 101);
    // One pen serves both highlight strokes; strokePath draws with it without replacing the
    // painter's own pen.
    const QPen shine(Ink::kPaleBlue, 1.8, Qt::SolidLine, Qt::RoundCap);
    painter.strokePath(
        Ink::Wobble(Ink::Curve({{-24, -108}, {0, -112}, {22, -102}}, false), 0.5, 102), shine);
    painter.strokePath(Ink::Wobble(Ink::Curve({{26, -90}, {32, -72}, {28, -56}}, false), 0.5, 103),
                       shine);
    // The ear sits in front of the hair.
    Ink::DrawShape(painter, Ink::Curve({{4, -74}, {14, -76}, {16, -64}, {10, -56}, {4, -58}}, true),
                   Ink::kPaper, 2.2, 104);
}

void DrawEyeAndGlasses(QPainter& painter, double eyeOpen) {
    // Above 0.3 the eye is an ellipse whose height scales with openness: the blink value 0.45
    // gives a vertical radius of 2.07 pixels. At 0.3 or below, the closed-lid curve is drawn
    // instead.
    if (eyeOpen > 0.3) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Ink::kNavy));
        painter.drawEllipse(QPointF(-35, -72), 3.2, 4.6 * eyeOpen);
    } else {
        Ink::DrawLine(painter, Ink::Curve({{-40, -71}, {-35, -69}, {-30, -71}}, false), 2, 111);
    }
    // Drawn whatever eyeOpen is, so this line stays still during blinks.
    Ink::DrawLine(painter, Ink::Curve({{-44, -86}, {-36, -89}, {-27, -87}}, false), 2.4, 112);
    const QPen frame(Ink::kNavy, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setBrush(Qt::NoBrush);
    // The closed rim and the open stroke back towards the ear share one pen and use a smaller
    // wobble than DrawShape's 0.8.
    painter.strokePath(
        Ink::Wobble(Ink::Curve({{-46, -80}, {-33, -81}, {-31, -67}, {-45, -66}}, true), 0.4, 113),
        frame);
    painter.strokePath(Ink::Wobble(Ink::Curve({{-31, -77}, {-8, -75}, {8, -70}}, false), 0.4, 114),
                       frame);
}

}  // namespace

// setTransform replaces any transform already on the painter instead of combining with it, so the
// head's placement depends only on HeadFrame; restore puts the earlier transform back.
void DrawHead(QPainter& painter, const Pose& pose) {
    painter.save();
    painter.setTransform(HeadFrame(pose));
    DrawPonytail(painter, pose);
    DrawFace(painter);
    DrawHair(painter);
    DrawEyeAndGlasses(painter, pose.eyeOpen);
    painter.restore();
}

}  // namespace mojitally::Animation
