#pragma once

#include <QTransform>

#include "tools/animation/Pose.h"

class QPainter;

namespace mojitally::Animation {

// Places of the body for a pose: the torso's frame has its origin at the hips and its y axis
// along the spine (negative upwards); the head's frame has its origin at the base of the neck
// and the face towards negative x.
QTransform TorsoFrame(const Pose& pose);
QTransform HeadFrame(const Pose& pose);

void DrawNeck(QPainter& painter, const Pose& pose);
void DrawHead(QPainter& painter, const Pose& pose);
void DrawTorso(QPainter& painter, const Pose& pose);
void DrawLegs(QPainter& painter);
void DrawArm(QPainter& painter, const Pose& pose, bool near);

// The whole picture on a transparent ground.
void DrawScene(QPainter& painter, const Pose& pose);

}  // namespace mojitally::Animation
