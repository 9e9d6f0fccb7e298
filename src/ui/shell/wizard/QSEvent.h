#pragma once

#include "platform/Event.h"

#include <QVariant>

namespace ui {

/// The event by which the wizard's steps, its controller, its host and the application talk.
class QSEvent : public platform::Event {
public:
    static inline const QString EVENT_FINISH = QStringLiteral("FinishEvent");

    explicit QSEvent(QString eventType, QVariant argument = {}, bool doesBubble = false,
                     bool isCancelable = false)
        : Event(std::move(eventType), doesBubble, isCancelable), data(std::move(argument))
    {}

    [[nodiscard]] QSEvent clone() const { return QSEvent(type, data, bubbles, cancelable); }

    QVariant data;
};

} // namespace ui
