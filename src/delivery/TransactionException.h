#pragma once

#include "platform/Error.h"

namespace delivery {

/// A scoring command could not be stored.
class TransactionException : public platform::Error {
public:
    explicit TransactionException(
        const QString& message = QStringLiteral("Unsuccessful Transaction"), int errorId = 0)
        : Error(message), _errorId(errorId)
    {}

    [[nodiscard]] int errorId() const { return _errorId; }

private:
    int _errorId;
};

} // namespace delivery
