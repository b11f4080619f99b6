#pragma once

#include <QWidget>

namespace mojitally::Gui {

class Form;

// The widget of a form's window as Qt's accessibility layer meets it (QtAccessible.cpp): a widget
// that shows a form. QtFormHost is the one there is; this keeps the accessibility layer from
// knowing the host that installs it.
class FormWidget : public QWidget {
  public:
    virtual Form& HostedForm() const = 0;
};

}  // namespace mojitally::Gui
