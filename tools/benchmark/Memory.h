#pragma once

#include <QFile>

namespace bench {

/// The memory that the process holds, in megabytes: "VmRSS" now, or "VmHWM" at its peak.
[[nodiscard]] inline double megabytes(const char* figure = "VmRSS")
{
    QFile status(QStringLiteral("/proc/self/status"));
    const QByteArray text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return text.mid(text.indexOf(figure)).simplified().split(' ').value(1).toDouble() / 1024;
}

} // namespace bench
