#pragma once

#include <QImage>
#include <future>

class QPainter;
class QWidget;

namespace Gui {

class Form;
class TextMetricsCache;

// The window's first frame, painted into an image on another thread while the window is being
// made and mapped, so that the first paint only copies it: laying the texts out is most of a
// first paint, and the main thread spends much of showing a window waiting for the X server.
class FirstFramePainter {
  public:
    // Starts painting `form` as `widget` would show it, with `metrics`. Until Finish, neither
    // the form nor `metrics` may be used elsewhere.
    void Start(Form& form, const QWidget& widget, TextMetricsCache& metrics);
    // Waits for the painting to end; the form is the calling thread's again.
    void Finish();
    // Forgets the frame: the form has changed since it was painted.
    void Discard() { frame_ = QImage(); }
    // Draws the frame with `painter`, once, when there is one that fits `widget` as it is now.
    bool DrawOnce(QPainter& painter, const QWidget& widget);

  private:
    std::future<QImage> painting_;
    QImage frame_;
};

}  // namespace Gui
