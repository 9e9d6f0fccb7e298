#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

/// The base of every failure in the application. Its message is fit to be shown to the scorer.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }
};

} // namespace platform
