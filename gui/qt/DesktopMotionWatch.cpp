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
      xsettings_([this] { Update(); }),
      motion_(Read()),
      portal_(
          GnomeInterface, GnomeAnimations,
          [this](const QVariant& value) {
              if (value.typeId() != QMetaType::Bool) return ReadGSettings();
              portalAnimations_ = value.toBool();
              Update();
          },
          [this] { ReadGSettings(); }) {}

// The portal's answer is GNOME's setting as the desktop has it; GSettings read directly is the
// sandbox's own store inside one, and stands in only where no portal answers.
Motion DesktopMotionWatch::Read() const {
    std::optional<bool> gnome = portalAnimations_;
    if (!gnome && gnomeAnimations_) gnome = gnomeAnimations_->Value();
    const bool reduced = gnome == false || kde_.Factor() == 0.0 ||
                         DesktopXSettingsInteger("Gtk/EnableAnimations") == 0;
    return reduced ? Motion::Reduced : Motion::Full;
}

void DesktopMotionWatch::ReadGSettings() {
    if (gnomeAnimations_) return;
    gnomeAnimations_ =
        std::make_unique<GSettingsFlag>(GnomeInterface, GnomeAnimations, [this] { Update(); });
    Update();
}

void DesktopMotionWatch::Update() {
    const Motion motion = Read();
    if (std::exchange(motion_, motion) != motion) changed_(motion);
}

}  // namespace mojitally::Gui
