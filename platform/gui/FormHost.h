#pragma once

#include <QWidget>

#include "platform/gui/FormLayout.h"
#include "platform/gui/FormServices.h"
#include "platform/gui/PointerRouter.h"

namespace Gui {

class Form;

// The one Qt widget of a form: it receives every paint and pointer event of the window and
// hands it to the form, which decides what happens, and it is the form's window system.
class FormHost : public QWidget, public FormServices {
  public:
    FormHost(Form& form, const FormLayout& layout);

    void CentreOnScreen();

    void Invalidate() override;
    void Invalidate(const RectF& rect) override;
    void ProcessMessages() override;
    void Sleep(int milliseconds) override;
    void Close() override;
    bool StartSystemMove() override;
    PointF WindowPosition() const override;
    void MoveWindow(PointF topLeft) override;
    void ReportError(const std::exception& error) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    Form& form_;
};

}  // namespace Gui
