/*
 * Adapts a form's accessibility description to Qt's accessibility layer. The factory, installed
 * once, gives each FormWidget a FormAccessible window interface. That interface makes one
 * PartAccessible per described part only when asked for it, registers it with QAccessible under an
 * id, and deletes them all when it goes. Parts hold only a guarded pointer to the host and an
 * index, and ask the host's form again on every query. The two announce functions send focus and
 * state events through the window's interface, and only while assistive technology is active.
 */
#include "gui/qt/QtAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <optional>
#include <vector>

#include "gui/core/AccessibleAction.h"
#include "gui/core/Form.h"
#include "gui/qt/FormWidget.h"
#include "gui/qt/QtGeometry.h"

namespace mojitally::Gui {
namespace {

class FormAccessible;

// Every role other than check box and push button is presented as static text.
QAccessible::Role RoleOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::CheckBox:
            return QAccessible::CheckBox;
        case AccessibleRole::PushButton:
            return QAccessible::PushButton;
        default:
            return QAccessible::StaticText;
    }
}

// One described part of a form. It is no QObject: the window's interface makes, registers and
// deletes it.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PartAccessible(FormWidget* host, size_t index) : host_(host), index_(index) {}

    // QPointer turns null once the host widget is destroyed, and every query below checks this
    // before touching the form.
    bool isValid() const override { return !host_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return host_ ? host_->windowHandle() : nullptr; }
    // The parent is the host's own interface, which the factory makes as a FormAccessible.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(host_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid()) return {};
        return QString::fromStdU16String(Parts().Part(index_).Name);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override {
        return isValid() ? RoleOf(Parts().Part(index_).Role) : QAccessible::NoRole;
    }
    QRect rect() const override;
    QAccessible::State state() const override;

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The action interface is offered only to parts that have an action, so static text offers
        // none.
        if (type != QAccessible::ActionInterface || actionNames().isEmpty()) return nullptr;
        return static_cast<QAccessibleActionInterface*>(this);
    }
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // Read anew on each call, so name, role, bounds and state follow the form as it changes.
    const AccessibleParts& Parts() const { return host_->HostedForm().Accessible(); }
    const FormAccessible* Window() const;

    QPointer<FormWidget> host_;
    size_t index_;
};

QRect PartAccessible::rect() const {
    if (!isValid()) return {};
    // Bounds are in the host's coordinates, but accessibility wants the screen's: the top-left
    // corner is mapped to global coordinates and the size is kept.
    const QRect local = ToAlignedQRect(Parts().Bounds(index_));
    return {host_->mapToGlobal(local.topLeft()), local.size()};
}

QStringList PartAccessible::actionNames() const {
    if (!isValid()) return {};
    switch (ActionOf(Parts().Part(index_).Role)) {
        case AccessibleAction::Toggle:
            return {toggleAction()};
        case AccessibleAction::Press:
            return {pressAction()};
        case AccessibleAction::None:
            break;
    }
    return {};
}

// The action runs from the message loop, as the click it stands for would: the request that
// asked for it is answered first, and a handler that closes the window closes it from there.
void PartAccessible::doAction(const QString& action) {
    // An action this part does not offer is ignored.
    if (!actionNames().contains(action)) return;
    // The lambda captures a copy of the QPointer and the index, and the host serves as the call's
    // context object. If the host is destroyed before the loop runs the call, Qt drops the call.
    QMetaObject::invokeMethod(
        host_.data(), [host = host_, index = index_] { host->HostedForm().Activate(index); },
        Qt::QueuedConnection);
}

// The host window, named by its form's description, with the form's parts as its children. Its
// role is a dialog's: a screen reader reads a dialog's text when it appears (Orca says "<name>
// dialog" and the message), and only the name of a frame.
class FormAccessible : public QAccessibleWidget {
  public:
    explicit FormAccessible(FormWidget* host)
        : QAccessibleWidget(host, QAccessible::Dialog), host_(host) {}
    ~FormAccessible() override {
        // Parts made by child() belong to this interface through their ids, so they are deleted
        // along with it.
        for (QAccessible::Id id : partIds_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text kind) const override {
        const std::u16string& name = Parts().Name();
        // An empty description falls back to the widget's own text, as does any kind of text other
        // than the name.
        if (kind != QAccessible::Name || name.empty()) return QAccessibleWidget::text(kind);
        return QString::fromStdU16String(name);
    }
    int childCount() const override { return int(Parts().Count()); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The part that has the accessible focus while the window is active.
    std::optional<size_t> FocusChildIndex() const;

  private:
    const AccessibleParts& Parts() const { return host_->HostedForm().Accessible(); }

    FormWidget* host_;
    // Ids of the parts made so far, entry i holding part i. It is mutable because child(), a const
    // query, grows it.
    mutable std::vector<QAccessible::Id> partIds_;
};

const FormAccessible* PartAccessible::Window() const {
    return dynamic_cast<const FormAccessible*>(parent());
}

QAccessible::State PartAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) return state;
    state.invisible = !host_->isVisible();
    const AccessibleRole role = Parts().Part(index_).Role;
    state.focusable = role != AccessibleRole::StaticText;
    // A part is focused only when it is the window's focus child, which also needs the window to
    // be active. Window() is null when the parent is not a FormAccessible.
    state.focused = Window() && Window()->FocusChildIndex() == index_;
    if (role == AccessibleRole::CheckBox) {
        state.checkable = true;
        state.checked = Parts().Checked(index_);
    }
    return state;
}

QAccessibleInterface* FormAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    // Parts are made on demand up to the index asked for. If child(3) comes first, parts 0 to 3
    // are made, so ids stay in index order and each part gets one interface.
    while (partIds_.size() <= size_t(index)) {
        partIds_.push_back(
            QAccessible::registerAccessibleInterface(new PartAccessible(host_, partIds_.size())));
    }
    return QAccessible::accessibleInterface(partIds_[index]);
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < childCount(); ++i) {
        // Compares pointers against child(i), so a lookup also makes any part not made yet.
        if (FormAccessible::child(i) == child) return i;
    }
    return -1;
}

// (x, y) is on the screen.
QAccessibleInterface* FormAccessible::childAt(int x, int y) const {
    // The screen point is mapped into the host's coordinates, which the form's parts use.
    const std::optional<size_t> part = Parts().PartAt(ToPointF(host_->mapFromGlobal(QPoint(x, y))));
    return part ? child(int(*part)) : nullptr;
}

// The accessible focus lies within the keyboard focus, which stays with the window: keys do
// nothing.
std::optional<size_t> FormAccessible::FocusChildIndex() const {
    // An inactive window reports no focus, so neither focusChild() nor a part's state claims one.
    if (!host_->isActiveWindow()) return std::nullopt;
    return Parts().Focused();
}

QAccessibleInterface* FormAccessible::focusChild() const {
    const std::optional<size_t> focused = FocusChildIndex();
    return focused ? child(int(*focused)) : nullptr;
}

QAccessibleInterface* CreateInterface(const QString&, QObject* object) {
    // Any object that is not a FormWidget gets null from this factory.
    auto* host = dynamic_cast<FormWidget*>(object);
    return host ? new FormAccessible(host) : nullptr;
}

// The interface of a form's window, while assistive technology listens.
FormAccessible* WindowOf(QWidget& host) {
    // While no assistive technology listens, nothing is queried, so the announcements send nothing
    // and make no parts.
    if (!QAccessible::isActive()) return nullptr;
    return dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(&host));
}

}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(CreateInterface);
}

void AnnounceFocus(QWidget& host, size_t part) {
    FormAccessible* window = WindowOf(host);
    QAccessibleInterface* focused = window ? window->child(int(part)) : nullptr;
    // Nothing is sent for an index beyond the form's parts or while the window is inactive.
    if (!focused || !window->FocusChildIndex()) return;
    QAccessibleEvent focus(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void AnnounceStateChange(QWidget& host, size_t part) {
    FormAccessible* window = WindowOf(host);
    QAccessibleInterface* changed = window ? window->child(int(part)) : nullptr;
    if (!changed) return;
    QAccessible::State states;
    // The event names the checked state as the one that changed; listeners read its new value from
    // state().
    states.checked = true;
    QAccessibleStateChangeEvent event(changed, states);
    QAccessible::updateAccessibility(&event);
}

}  // namespace mojitally::Gui
