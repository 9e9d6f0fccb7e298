/*
 * Writes each message through a category made for that one call.
 */
#include "platform/Logger.h"

#include <QLoggingCategory>

namespace platform {

void Logger::debug(const QString& message) const
{
    // The category keeps the pointer, not a copy, so _name must outlive it.
    const QLoggingCategory category(_name.constData());
    qCDebug(category).noquote() << message;
}

void Logger::error(const QString& message) const
{
    const QLoggingCategory category(_name.constData());
    qCCritical(category).noquote() << message;
}

} // namespace platform
