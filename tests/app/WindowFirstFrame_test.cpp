// The window's first frame, painted on another thread while the window is shown: the first
// paint copies it once, unless the form asked for a repaint since.
#include <gtest/gtest.h>

#include <QImage>

#include "app/Form_MojitallyMain.h"
#include "gui/qt/QtFormHost.h"
#include "tests/support/TempDir.h"

namespace {

using Form_MojitallyMain::TFormMojitallyMain;

QImage Grab(Gui::QtFormHost& host) {
    return host.grab().toImage();
}

// What the shown window paints itself, after its first paint, for a state of its check box.
QImage PaintedWith(bool checked) {
    TestSupport::TempHome home;
    Gui::QtFormHost host;
    TFormMojitallyMain form(host);
    form.Checked = checked;
    form.Show();
    Grab(host);
    return Grab(host);
}

TEST(WindowFirstFrame, IsCopiedOnceUnlessTheFormAskedForARepaint) {
    const QImage unchecked = PaintedWith(false), checked = PaintedWith(true);
    ASSERT_NE(unchecked, checked);
    const struct {
        const char* name;
        bool repaintAsked;
        const QImage& firstPaint;
    } rows[] = {
        // The check box changed behind the window's back: only the frame painted ahead shows
        // the state it had when the window was shown.
        {"unchanged", false, unchecked},
        {"repaint asked for", true, checked},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestSupport::TempHome home;
        Gui::QtFormHost host;
        TFormMojitallyMain form(host);
        form.Show();
        form.Checked = true;
        if (row.repaintAsked) form.Invalidate();
        EXPECT_EQ(Grab(host), row.firstPaint);
        EXPECT_EQ(Grab(host), checked) << "the second paint";
    }
}

}  // namespace
