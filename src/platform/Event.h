#pragma once

#include <QObject>
#include <QString>

#include <concepts>
#include <functional>

namespace platform {

/// A request that a control sends to whoever listens on it or, if it bubbles, above it.
///
/// Unlike a QEvent it is delivered by plain calls, so an error in a listener reaches the sender.
class Event {
public:
    explicit Event(QString eventType, bool doesBubble = false, bool isCancelable = false)
        : type(std::move(eventType)), bubbles(doesBubble), cancelable(isCancelable)
    {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    QString type;
    bool bubbles;
    bool cancelable;

    /// The control that sent the event.
    [[nodiscard]] QObject* target() const { return _target; }

    /// Keeps the event from travelling beyond the control that is hearing it.
    void stopPropagation() { _stopped = true; }

private:
    friend void dispatchEvent(QObject* target, Event& event);

    QObject* _target = nullptr;
    bool _stopped = false;
};

/// Delivers the event to the listeners on `target` and, if it bubbles, on each control above it.
void dispatchEvent(QObject* target, Event& event);

inline void dispatchEvent(QObject* target, Event&& event)
{
    dispatchEvent(target, event);
}

/// Listens on a control for one type of event. The control owns the listener that is returned;
/// deleting it ends the listening.
QObject* addEventListener(QObject* control, const QString& type,
                          std::function<void(Event&)> handler);

/// The same, for a handler that hears only events of the class `Kind`.
template <std::derived_from<Event> Kind>
QObject* addEventListener(QObject* control, const QString& type, std::invocable<Kind&> auto handler)
{
    return addEventListener(control, type, [handle = std::move(handler)](Event& event) {
        if (auto* wanted = dynamic_cast<Kind*>(&event))
            handle(*wanted);
    });
}

} // namespace platform
