/*
 * Binds the handler names a layout gives to member functions of a form. A form class supplies a
 * table of HandlerEntry pairs and a MethodTable over it. Each lookup returns a callable that
 * invokes the named member on that form. A name with no entry of the requested signature throws
 * UnknownHandlerError, while an empty name gives an empty handler.
 */
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "gui/core/Control.h"

namespace mojitally::Gui {

// A layout names a handler the form does not have, or one of another kind.
class UnknownHandlerError : public std::runtime_error {
  public:
    explicit UnknownHandlerError(std::string_view name)
        : std::runtime_error("Unknown event handler \"" + std::string(name) + "\""), name_(name) {}
    const std::string& Name() const { return name_; }

  private:
    std::string name_;
};

// Looks up event handlers by the names a layout gives. An empty name binds no handler.
class HandlerBinder {
  public:
    virtual ~HandlerBinder() = default;
    virtual NotifyHandler Notify(std::string_view name) const = 0;
    virtual PaintHandler Paint(std::string_view name) const = 0;
    virtual MouseHandler Mouse(std::string_view name) const = 0;
};

// The handlers of a form class T as a table of names and member functions.
template <class T>
struct HandlerEntry {
    std::string_view Name;
    std::variant<void (T::*)(), void (T::*)(Canvas&, const RectF&), void (T::*)(const MouseArgs&)>
        Method;
};

template <class T>
class MethodTable : public HandlerBinder {
  public:
    // The table keeps only the pointer and the span. The entries must outlive it, and the form
    // must outlive every handler it returns, since each handler captures `self`.
    MethodTable(T* self, std::span<const HandlerEntry<T>> entries)
        : self_(self), entries_(entries) {}

    NotifyHandler Notify(std::string_view name) const override {
        return Bind<NotifyHandler, void (T::*)()>(
            name, [](T* self, auto method) { return [self, method] { (self->*method)(); }; });
    }
    PaintHandler Paint(std::string_view name) const override {
        return Bind<PaintHandler, void (T::*)(Canvas&, const RectF&)>(
            name, [](T* self, auto method) {
                return [self, method](Canvas& canvas, const RectF& rect) {
                    (self->*method)(canvas, rect);
                };
            });
    }
    MouseHandler Mouse(std::string_view name) const override {
        return Bind<MouseHandler, void (T::*)(const MouseArgs&)>(name, [](T* self, auto method) {
            return [self, method](const MouseArgs& args) { (self->*method)(args); };
        });
    }

  private:
    template <class Handler, class Method, class Wrap>
    Handler Bind(std::string_view name, Wrap wrap) const {
        // This returns before the lookup, so an empty name never throws.
        if (name.empty()) return {};
        for (const HandlerEntry<T>& entry : entries_) {
            if (entry.Name != name) continue;
            // An entry with the right name but another signature is passed over. The first entry
            // with both the name and the signature wins. When none has both, the name counts as
            // unknown even though it is in the table.
            if (const Method* method = std::get_if<Method>(&entry.Method)) {
                return wrap(self_, *method);
            }
        }
        throw UnknownHandlerError(name);
    }

    T* self_;
    std::span<const HandlerEntry<T>> entries_;
};

}  // namespace mojitally::Gui
