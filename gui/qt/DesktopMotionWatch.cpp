#include "gui/qt/DesktopMotionWatch.h"

#include <utility>

#include "gui/qt/XSettings.h"

namespace mojitally::Gui {
namespace {

constexpr char GnomeInterface[] = "org.gnome.desktop.interface";
constexpr char GnomeAnimations[] = "enable-animations";

}  // namespace

DesktopMotionWatch::DesktopMotionWatch(Changed changed)
    : changed_(std::move(changed)),
      kde_([this] { Update(); }),
      gnomeAnimations_(GnomeInterface, GnomeAnimations, [this] { Update(); }),
      xsettings_([this] { Update(); }),
      motion_(Read()),
      portal_(GnomeInterface, GnomeAnimations, [this](const QVariant& value) {
          if (value.typeId() != QMetaType::Bool) return;
          portalAnimations_ = value.toBool();
          Update();
      }) {}

// The portal's answer is GNOME's setting as the desktop has it; GSettings read directly is the
// sandbox's own store inside one.
Motion DesktopMotionWatch::Read() const {
    const std::optional<bool> gnome =
        portalAnimations_ ? portalAnimations_ : gnomeAnimations_.Value();
    const bool reduced = gnome == false || kde_.Factor() == 0.0 ||
                         DesktopXSettingsInteger("Gtk/EnableAnimations") == 0;
    return reduced ? Motion::Reduced : Motion::Full;
}

void DesktopMotionWatch::Update() {
    const Motion motion = Read();
    if (std::exchange(motion_, motion) != motion) changed_(motion);
}

}  // namespace mojitally::Gui
