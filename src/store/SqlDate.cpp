#include "store/SqlDate.h"

namespace store {

QString toSqlDate(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    // The ISO form differs only by its "T" and "Z", and is far quicker to write than a pattern.
    return moment.toUTC().toString(Qt::ISODateWithMs).replace(u'T', u' ').chopped(1);
}

QDateTime fromSqlDate(const QString& text)
{
    if (text.isEmpty())
        return {};
    constexpr qsizetype dateLength = 10;
    const QStringView stored = text;
    const QTime time = QTime::fromString(stored.mid(dateLength + 1), Qt::ISODateWithMs);
    return {QDate::fromString(stored.left(dateLength), Qt::ISODate), time, Qt::UTC};
}

} // namespace store
