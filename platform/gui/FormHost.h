#pragma once

#include <QWidget>

#include "platform/gui/FormLayout.h"
#include "platform/gui/PointerRouter.h"

namespace Platform {

class Form;

// The one Qt widget of a form: it receives every paint and pointer event of the window and
// hands it to the form, which decides what happens.
class FormHost : public QWidget {
  public:
    FormHost(Form& form, const FormLayout& layout);

    void CentreOnScreen();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void Route(const PointerEvent& event);

    Form& form_;
};

}  // namespace Platform
