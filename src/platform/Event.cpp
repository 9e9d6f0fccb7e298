#include "platform/Event.h"

#include <QPointer>
#include <QVariant>

namespace platform {
namespace {

struct Listener : QObject {
    Listener(QObject* control, QString eventType, std::function<void(Event&)> eventHandler)
        : QObject(control), type(std::move(eventType)), handler(std::move(eventHandler))
    {}

    QString type;
    std::function<void(Event&)> handler;
};

/// An item stands on the control in its `parent` property, but a dialog, which is drawn over the
/// whole window, on its `owner`.
QObject* controlAbove(const QObject* control)
{
    for (const char* property : {"owner", "parent"}) {
        if (auto* above = control->property(property).value<QObject*>())
            return above;
    }
    return control->parent();
}

} // namespace

void dispatchEvent(QObject* target, Event& event)
{
    event._target = target;
    event._stopped = false;

    // The route is fixed first, because a listener may replace the very screen that is sending.
    QList<QList<QPointer<Listener>>> route;
    for (const QObject* control = target; control;
         control = event.bubbles ? controlAbove(control) : nullptr) {
        auto& listeners = route.emplace_back();
        for (QObject* child : control->children()) {
            if (auto* listener = dynamic_cast<Listener*>(child);
                listener && listener->type == event.type)
                listeners.append(listener);
        }
    }

    for (const auto& listeners : std::as_const(route)) {
        for (const auto& listener : listeners) {
            if (listener)
                listener->handler(event);
        }
        if (event._stopped)
            return;
    }
}

QObject* addEventListener(QObject* control, const QString& type,
                          std::function<void(Event&)> handler)
{
    return new Listener(control, type, std::move(handler));
}

} // namespace platform
