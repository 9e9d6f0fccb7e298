/*
 * Asks Qt for both paths; only the documents folder is created when missing.
 */
#include "platform/Folders.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace platform {

using namespace Qt::StringLiterals;

QDir documentsFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty path is caught first; mkpath succeeds for a folder that already exists.
    if (path.isEmpty() || !QDir().mkpath(path))
        throw Error(u"The documents folder %1 cannot be made."_s.arg(path));
    return {path};
}

QDir applicationFolder()
{
    return {QCoreApplication::applicationDirPath()};
}

} // namespace platform
