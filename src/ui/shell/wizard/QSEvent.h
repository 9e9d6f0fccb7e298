#pragma once

#include "platform/Event.h"

#include <QVariant>

namespace ui {

/// The event by which the wizard's steps, its controller, its host and the application talk.
class QSEvent : public platform::Event {
public:
    // A step asks to go on.
    static inline const QString EVENT_SCREEN_1 = QStringLiteral("EventScreen_1");
    static inline const QString EVENT_SCREEN_2 = QStringLiteral("EventScreen_2");
    static inline const QString EVENT_SCREEN_3 = QStringLiteral("EventScreen_3");
    static inline const QString EVENT_SCREEN_4 = QStringLiteral("EventScreen_4");
    static inline const QString EVENT_SCREEN_5 = QStringLiteral("EventScreen_5");
    static inline const QString EVENT_SCREEN_5_CANCEL = QStringLiteral("EventScreen_5_Cancel");

    // The controller answers. An empty error text says that the step has passed.
    static inline const QString EVENT_SCREEN_1_RESULT = QStringLiteral("EventScreen_1_Result");
    static inline const QString EVENT_SCREEN_2_RESULT = QStringLiteral("EventScreen_2_Result");
    static inline const QString EVENT_SCREEN_3_RESULT = QStringLiteral("EventScreen_3_Result");
    static inline const QString EVENT_SCREEN_4_RESULT = QStringLiteral("EventScreen_4_Result");
    static inline const QString EVENT_FINISH_SETUP = QStringLiteral("FinishSetup");

    static inline const QString EVENT_FINISH = QStringLiteral("FinishEvent");

    explicit QSEvent(QString eventType, QVariant argument = {}, bool doesBubble = false,
                     bool isCancelable = false)
        : Event(std::move(eventType), doesBubble, isCancelable), data(std::move(argument))
    {}

    [[nodiscard]] QSEvent clone() const { return QSEvent(type, data, bubbles, cancelable); }

    QVariant data;
};

} // namespace ui
