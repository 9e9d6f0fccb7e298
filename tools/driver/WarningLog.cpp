/*
 * Routes Qt's messages into one list shared by the whole process while a log object lives.
 */
#include "driver/WarningLog.h"

#include <iostream>
#include <utility>

namespace driver {
namespace {

QStringList collected;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug and info messages get through to stderr only from the default category.
    if (type == QtWarningMsg || type == QtCriticalMsg)
        collected.append(message);
    else if (type == QtFatalMsg || qstrcmp(context.category, "default") == 0)
        std::cerr << message.toStdString() << '\n';
}

} // namespace

WarningLog::WarningLog() : _previous(qInstallMessageHandler(collect)) {}

WarningLog::~WarningLog()
{
    qInstallMessageHandler(_previous);
}

QStringList WarningLog::take()
{
    // Reading empties the list, so the next call reports only later messages.
    return std::exchange(collected, {});
}

} // namespace driver
