#include "support/WarningTrap.h"

#include <gtest/gtest.h>

#include <iostream>

namespace support {
namespace {

QStringList collected;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        collected.append(message);
    else if (type == QtFatalMsg || qstrcmp(context.category, "default") == 0)
        std::cerr << message.toStdString() << '\n';
}

} // namespace

WarningTrap::WarningTrap() : _previous(qInstallMessageHandler(collect)) {}

WarningTrap::~WarningTrap()
{
    qInstallMessageHandler(_previous);
    for (const QString& warning : take())
        ADD_FAILURE() << warning.toStdString();
}

QStringList WarningTrap::take()
{
    return std::exchange(collected, {});
}

} // namespace support
