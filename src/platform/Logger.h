#pragma once

#include <QString>

namespace platform {

/// Writes to Qt's log, with its name as the category. QT_LOGGING_RULES chooses what is shown.
class Logger {
public:
    explicit Logger(const QString& name) : _name(name.toUtf8()) {}

    [[nodiscard]] QString name() const { return QString::fromUtf8(_name); }

    void debug(const QString& message) const;
    void error(const QString& message) const;

private:
    QByteArray _name;
};

} // namespace platform
