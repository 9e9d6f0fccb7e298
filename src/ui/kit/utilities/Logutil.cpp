/*
 * Names a logger after the object's runtime class without its namespace, so ui::View gives "View".
 */
#include "ui/kit/utilities/Logutil.h"

using namespace Qt::StringLiterals;

namespace ui::Logutil {

QString plainClassName(const QMetaObject& type)
{
    return QString::fromLatin1(type.className()).section(u"::"_s, -1);
}

platform::Logger getLogger(const QObject& object)
{
    return platform::Logger(plainClassName(*object.metaObject()));
}

} // namespace ui::Logutil
