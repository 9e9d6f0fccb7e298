#pragma once

#include "platform/Event.h"

#include <QVariant>

namespace ui {

/// What the requests inside the scoring screen have in common: a mode and its argument.
template <typename Derived>
class ScreenRequest : public platform::Event {
public:
    static inline const QString EVENT_SCORE_CARD_EVENT = QStringLiteral("ScoreCardEvent");

    ScreenRequest(QString eventType, QString requestMode, QVariant argument = QString(),
                  bool doesBubble = false, bool isCancelable = false)
        : Event(std::move(eventType), doesBubble, isCancelable), mode(std::move(requestMode)),
          data(std::move(argument))
    {}

    [[nodiscard]] Derived clone() const { return {type, mode, data, bubbles, cancelable}; }

    QString mode;
    QVariant data;
};

} // namespace ui
