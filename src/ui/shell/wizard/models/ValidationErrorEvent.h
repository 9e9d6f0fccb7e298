#pragma once

#include "platform/Event.h"

namespace ui {

/// Sent by the wizard's model when its error is set.
class ValidationErrorEvent : public platform::Event {
public:
    static inline const QString TYPE = QStringLiteral("validationError");

    explicit ValidationErrorEvent(QString message) : Event(TYPE, true), msg(std::move(message)) {}

    QString msg;
};

} // namespace ui
