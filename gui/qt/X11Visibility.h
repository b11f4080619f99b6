#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>
#include <functional>

namespace mojitally::Gui {

// Tells whether other windows cover the whole of one X11 window. Qt's expose events say when a
// window is unmapped or minimised, not when it is covered, so the host asks the X server itself.
// Elsewhere than on X11 it never reports.
class X11Visibility : public QAbstractNativeEventFilter {
  public:
    using Changed = std::function<void(bool covered)>;

    X11Visibility(const QWindow& window, Changed changed);
    ~X11Visibility() override;
    X11Visibility(const X11Visibility&) = delete;
    X11Visibility& operator=(const X11Visibility&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    unsigned window_ = 0;
    Changed changed_;
};

}  // namespace mojitally::Gui
