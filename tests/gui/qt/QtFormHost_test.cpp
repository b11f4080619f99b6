#include "gui/qt/QtFormHost.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <array>

#include "gui/core/Form.h"

namespace {

using namespace mojitally::Gui;

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Navy = 0xFF182040;

// A form as large as the program's window with a control where its close button is, at
// (408, 376) sized 113 x 50: the form paints itself white, the control navy.
class ButtonForm : public Form {
  public:
    explicit ButtonForm(FormHost& host)
        : Form(host, Layout(), MethodTable<ButtonForm>(this, Table)) {}

    void PaintWhite(Canvas& canvas, const RectF& rect) { Fill(canvas, rect, White); }
    void PaintNavy(Canvas& canvas, const RectF& rect) { Fill(canvas, rect, Navy); }

  private:
    static void Fill(Canvas& canvas, const RectF& rect, QRgb colour) {
        canvas.SetFillColor(colour);
        canvas.FillRect(rect, 1);
    }
    static FormLayout Layout() {
        FormLayout layout;
        layout.ClientWidth = 570;
        layout.ClientHeight = 460;
        layout.OnPaint = "PaintWhite";
        ControlLayout button;
        button.Name = "button";
        button.Position = {408, 376};
        button.Width = 113;
        button.Height = 50;
        button.OnPaint = "PaintNavy";
        layout.Controls = {button};
        return layout;
    }

    static constexpr std::array<HandlerEntry<ButtonForm>, 2> Table{
        {{"PaintWhite", &ButtonForm::PaintWhite}, {"PaintNavy", &ButtonForm::PaintNavy}}};
};

// Qt names a dirty area by its last pixels; the control whose first pixel one of them is must be
// painted there, or the form's white shows where the control should be.
TEST(QtFormHost, RepaintsAControlWhoseEdgeTheDirtyAreaEndsOn) {
    const struct {
        const char* name;
        QRect dirty;
        QPoint pixel;
    } rows[] = {
        {"last column the control's first", {0, 0, 409, 460}, {408, 400}},
        {"last row the control's first", {0, 0, 570, 377}, {450, 376}},
        {"first column the control's last", {520, 0, 50, 460}, {520, 400}},
        {"first row the control's last", {0, 425, 570, 35}, {450, 425}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QtFormHost host;
        ButtonForm form(host);
        QImage image(570, 460, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        // What the dirty area shows lands where it lies in the window.
        host.render(&image, row.dirty.topLeft(), QRegion(row.dirty));
        EXPECT_EQ(image.pixel(row.pixel), Navy);
        EXPECT_EQ(image.pixel(row.dirty.topLeft()), White);
    }
}

}  // namespace
