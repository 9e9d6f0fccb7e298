#pragma once

#include <QFile>

namespace support {

/// The whole of a file as the disk holds it, or nothing if it cannot be read.
inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace support
