#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "gui/core/Motion.h"
#include "gui/qt/GSettingsFlag.h"
#include "gui/qt/KdeAnimationSpeed.h"
#include "gui/qt/PortalSetting.h"
#include "gui/qt/XSettingsWatch.h"

namespace mojitally::Gui {

// How much the desktop lets windows move, read where each desktop keeps it, and followed while
// the program runs. GNOME keeps "reduce animations" as enable-animations false, which the
// settings portal answers (sandboxed or not) and, where no portal answers, GSettings; KDE as an
// animation speed of 0 in kdeglobals; other X11 desktops as the XSETTINGS value
// Gtk/EnableAnimations 0.
// Any of them asking for fewer animations reduces the motion: one that says nothing, or only what
// its defaults hold, must not outvote the others.
class DesktopMotionWatch {
  public:
    using Changed = std::function<void(Motion motion)>;

    // Reads what it can without waiting for another process; `changed` receives each change
    // after that, the portal's answer included.
    explicit DesktopMotionWatch(Changed changed);

    Motion Current() const { return motion_; }

  private:
    Motion Read() const;
    void Update();
    // Loads GIO to read GSettings and follow it, once.
    void ReadGSettings();

    Changed changed_;
    std::optional<bool> portalAnimations_;
    KdeAnimationSpeed kde_;
    std::unique_ptr<GSettingsFlag> gnomeAnimations_;
    XSettingsWatch xsettings_;
    Motion motion_;
    PortalSetting portal_;
};

}  // namespace mojitally::Gui
