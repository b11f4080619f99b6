/*
 * Implements the window core's drawing surface over a QPainter. Colour, font family and size are
 * kept as state and applied on each call. Rectangles and text are drawn with that state, and
 * images are drawn from pixels the caller owns. Text widths and line heights go through a
 * TextMetricsCache when one is present, keyed by family, size and the device's vertical logical
 * DPI. QFontMetricsF measures only on a cache miss or when there is no cache.
 */
#include "gui/qt/QtCanvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "gui/qt/FontSubstitutes.h"
#include "gui/qt/QtGeometry.h"

namespace mojitally::Gui {
namespace {

QString ToQString(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

int HorizontalFlag(TextAlign align) {
    switch (align) {
        case TextAlign::Leading:
            return Qt::AlignLeading;
        case TextAlign::Center:
            return Qt::AlignHCenter;
        case TextAlign::Trailing:
            return Qt::AlignTrailing;
    }
    // Reached only for a value outside the enum.
    return Qt::AlignLeading;
}

int VerticalFlag(TextAlign align) {
    switch (align) {
        case TextAlign::Leading:
            return Qt::AlignTop;
        case TextAlign::Center:
            return Qt::AlignVCenter;
        case TextAlign::Trailing:
            return Qt::AlignBottom;
    }
    return Qt::AlignTop;
}

}  // namespace

QFont QtCanvas::FontFor(const QString& family, float size, const QPainter& painter) {
    QFont font(InstalledFamily(family));
    font.setWeight(QFont::Normal);
    // Sizes are em heights in logical pixels; a pixel size keeps whole sizes exact, and
    // fractional ones go through points at the device's logical resolution.
    if (size == std::floor(size) && size >= 1) {
        // A size of 12 gives a 12-pixel font. A size of 12.5 at 96 dpi takes the other branch:
        // 12.5 × 72 / 96 = 9.375 points, which Qt renders as 12.5 pixels at that resolution. A
        // size of zero or less leaves the font's default size.
        font.setPixelSize(static_cast<int>(size));
    } else if (size > 0) {
        font.setPointSizeF(size * 72.0 / painter.device()->logicalDpiY());
    }
    return font;
}

QFont QtCanvas::CurrentFont() const {
    return FontFor(family_, size_, painter_);
}

void QtCanvas::SetFontFamily(const std::u16string& family) {
    // Kept as UTF-16 for the metrics cache key and as a QString for Qt.
    familyName_ = family;
    family_ = ToQString(family);
}

void QtCanvas::SetFontSize(float size) {
    size_ = size;
}

void QtCanvas::FillRect(const RectF& rect, float opacity) {
    painter_.setOpacity(opacity);
    // The opacity stays set on the painter after this call; FillText sets its own between save and
    // restore.
    painter_.fillRect(ToQRectF(rect), QColor::fromRgba(color_));
}

TextMetricsCache::Font QtCanvas::MetricsFont() const {
    // The DPI is part of the key because the same size measures differently on devices of
    // different resolution.
    return {familyName_, size_, static_cast<float>(painter_.device()->logicalDpiY())};
}

float QtCanvas::TextWidth(const std::u16string& text) {
    if (!metrics_) return MeasureText(text);
    // On a miss the cache runs the lambda, which measures with the current font.
    return metrics_->Width(MetricsFont(), text, [&] { return MeasureText(text); });
}

float QtCanvas::MeasureText(const std::u16string& text) const {
    return static_cast<float>(
        QFontMetricsF(CurrentFont(), painter_.device()).horizontalAdvance(ToQString(text)));
}

// Qt lays a text out before its clip throws the glyphs away.
bool QtCanvas::LineMeetsClip(const RectF& rect, TextAlign vertical) const {
    if (!painter_.hasClipping()) return true;
    // Without a clip, every line may show. Otherwise the clip's bounding rectangle is tested, so a
    // line wholly outside it skips Qt's text layout.
    return LineMayShowIn(rect, vertical, LineHeight(), ToRectF(painter_.clipBoundingRect()));
}

float QtCanvas::LineHeight() const {
    auto measure = [this] {
        return static_cast<float>(QFontMetricsF(CurrentFont(), painter_.device()).height());
    };
    return metrics_ ? metrics_->LineHeight(MetricsFont(), measure) : measure();
}

void QtCanvas::FillText(const RectF& rect, const std::u16string& text, WordWrap wrap, float opacity,
                        TextDirection direction, TextAlign horizontal, TextAlign vertical) {
    // Only single-line text is culled; wrapped text is always handed to Qt.
    if (wrap == WordWrap::Off && !LineMeetsClip(rect, vertical)) return;
    int flags = HorizontalFlag(horizontal) | VerticalFlag(vertical);
    if (wrap == WordWrap::On) flags |= Qt::TextWordWrap;
    // Save and restore keep this call's direction, opacity, font and pen from carrying over to
    // later calls.
    painter_.save();
    painter_.setLayoutDirection(direction == TextDirection::RightToLeft ? Qt::RightToLeft
                                                                        : Qt::LeftToRight);
    painter_.setOpacity(opacity);
    painter_.setFont(CurrentFont());
    painter_.setPen(QColor::fromRgba(color_));
    painter_.drawText(ToQRectF(rect), flags, ToQString(text));
    painter_.restore();
}

// The image is wrapped, not copied; it lives until the painter has drawn it.
void QtCanvas::DrawImage(const RectF& target, const ImageView& image) {
    // Rows are taken as Width × 4 bytes with no padding, in premultiplied-free ARGB32 order. The
    // pixels must stay valid until drawImage returns.
    const QImage wrapped(reinterpret_cast<const uchar*>(image.Pixels), image.Width, image.Height,
                         qsizetype(image.Width) * 4, QImage::Format_ARGB32);
    // The hint stays set on the painter after this call.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(ToQRectF(target), wrapped);
}

void QtCanvas::Save() {
    painter_.save();
}

void QtCanvas::Restore() {
    painter_.restore();
}

void QtCanvas::Translate(float dx, float dy) {
    painter_.translate(dx, dy);
}

void QtCanvas::ClipRect(const RectF& rect) {
    // Intersects with the current clip, so nested clips can only narrow; Restore brings back the
    // wider clip.
    painter_.setClipRect(ToQRectF(rect), Qt::IntersectClip);
}

}  // namespace mojitally::Gui
