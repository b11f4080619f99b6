#include "gui/qt/X11WorkArea.h"

#include <QScreen>
#include <string>
#include <vector>

#include "gui/qt/X11Properties.h"

namespace mojitally::Gui {
namespace {

// The rectangles of a list of x, y, width, height, in the X server's pixels.
std::vector<QRect> Rects(const std::vector<uint32_t>& values) {
    std::vector<QRect> rects;
    for (size_t i = 0; i + 4 <= values.size(); i += 4) {
        rects.emplace_back(int(values[i]), int(values[i + 1]), int(values[i + 2]),
                           int(values[i + 3]));
    }
    return rects;
}

// Qt scales a screen's pixels about the screen's top-left corner, which keeps its place.
QRect InQtPixels(const QScreen& screen, const QRect& native) {
    const QPointF origin = screen.geometry().topLeft();
    const qreal scale = screen.devicePixelRatio();
    return QRectF(origin + (QPointF(native.topLeft()) - origin) / scale,
                  QSizeF(native.size()) / scale)
        .toRect();
}

// As GTK cuts them: the monitor, less what each area that meets it leaves out.
QRect CutTo(const QScreen& screen, const std::vector<QRect>& areas) {
    QRect area = screen.geometry();
    for (const QRect& native : areas) {
        const QRect part = area & InQtPixels(screen, native);
        if (!part.isEmpty()) area = part;
    }
    return area;
}

}  // namespace

QRect WorkAreaOf(const QScreen& screen) {
    const std::optional<X11Server> x = ApplicationX11Server();
    if (!x) return screen.availableGeometry();
    const std::vector<uint32_t> current = PropertyValues32(*x, x->Root, "_NET_CURRENT_DESKTOP");
    const uint32_t desktop = current.empty() ? 0 : current[0];
    const std::vector<QRect> monitors =
        Rects(PropertyValues32(*x, x->Root, "_GTK_WORKAREAS_D" + std::to_string(desktop)));
    if (!monitors.empty()) return CutTo(screen, monitors);
    const std::vector<QRect> desktops = Rects(PropertyValues32(*x, x->Root, "_NET_WORKAREA"));
    if (desktops.empty()) return screen.availableGeometry();
    return CutTo(screen, {desktops[desktop < desktops.size() ? desktop : 0]});
}

}  // namespace mojitally::Gui
