#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/core/Form.h"
#include "tests/gui/core/ManualTimer.h"
#include "tests/gui/core/ScriptedFrames.h"

namespace mojitally::TestSupport {

// A window system that writes down what a form asks of it, for tests that drive a form through
// Form::RoutePointer without a display. Its log reads like "invalidate;process;sleep 200;close;".
// It answers StartSystemMove with SystemMove, keeps the window where MoveWindow puts it, runs
// OnProcessMessages (when set) as the pending messages and OnMessageLoop as the message loop, and
// keeps the errors it is given. A test
// makes it and hands it to the form it drives.
class RecordingHost : public Gui::FormHost {
  public:
    void Attach(Gui::Form& form, const Gui::FormLayout&) override { form_ = &form; }

    // Routes `event` into the form, its screen position taken from where the window is now.
    void Route(Gui::PointerEvent event) {
        event.ScreenX = Position.X + event.X;
        event.ScreenY = Position.Y + event.Y;
        form_->RoutePointer(event);
    }

    void CentreOnScreen() override { Log += "centre;"; }
    void Show() override { Log += "show;"; }
    std::unique_ptr<Gui::Timer> CreateTimer() override { return std::make_unique<ManualTimer>(); }
    // A picture of one 4 x 3 frame, whatever the layout names.
    std::unique_ptr<Gui::FrameDecoder> OpenAnimation(const std::string& picture) override {
        Log += "open " + picture + ";";
        return std::make_unique<ScriptedFrames>(std::vector<Gui::GifFrame>{}, 4, 3,
                                                std::vector<int>{100});
    }

    void AccessibleFocusMoved(size_t part) override {
        Log += "focus " + std::to_string(part) + ";";
    }
    void AccessibleStateChanged(size_t part) override {
        Log += "state " + std::to_string(part) + ";";
    }

    void Invalidate() override { Log += "invalidate;"; }
    void Invalidate(const Gui::RectF&) override { Log += "invalidate part;"; }
    void ProcessMessages() override {
        Log += "process;";
        if (OnProcessMessages) OnProcessMessages();
    }
    void Sleep(int milliseconds) override { Log += "sleep " + std::to_string(milliseconds) + ";"; }
    void Close() override { Log += "close;"; }
    bool StartSystemMove() override {
        Log += SystemMove ? "system move;" : "no system move;";
        return SystemMove;
    }
    Gui::PointF WindowPosition() const override { return Position; }
    void MoveWindow(Gui::PointF topLeft) override {
        Position = topLeft;
        Log +=
            "move " + std::to_string(int(topLeft.X)) + "," + std::to_string(int(topLeft.Y)) + ";";
    }
    void ReportError(const std::exception& error) override {
        Log += "error;";
        Errors.emplace_back(error.what());
    }
    int RunMessageLoop() override {
        Log += "loop;";
        return OnMessageLoop ? OnMessageLoop() : 0;
    }

    std::string Log;
    bool SystemMove = true;
    Gui::PointF Position{355, 282};
    std::function<void()> OnProcessMessages;
    // The message loop's work, whose result is its exit status.
    std::function<int()> OnMessageLoop;
    std::vector<std::string> Errors;

  private:
    Gui::Form* form_ = nullptr;
};

// Gives a test's form a recorder of its own: listed before Form among the form's bases, it is
// made before the form and outlives it.
struct WithRecordingHost {
    RecordingHost Recorder;
};

}  // namespace mojitally::TestSupport
