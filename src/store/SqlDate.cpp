#include "store/SqlDate.h"

#include <optional>

namespace store {

QString toSqlDate(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    // The ISO form differs only by its "T" and "Z", and is far quicker to write than a pattern.
    return moment.toUTC().toString(Qt::ISODateWithMs).replace(u'T', u' ').chopped(1);
}

namespace {

/// The number that a run of digits writes, or -1 when one of them is not a digit.
int number(QStringView digits)
{
    int value = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return -1;
        value = value * 10 + (digit.unicode() - u'0');
    }
    return value;
}

/// Reads the one form in which moments are stored, "yyyy-MM-dd HH:mm:ss.zzz", field by field. The
/// general parsers cost as much as all the rest of reading a row.
std::optional<QDateTime> storedForm(QStringView text)
{
    constexpr qsizetype length = 23;
    if (text.size() != length || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' ||
        text[13] != u':' || text[16] != u':' || text[19] != u'.')
        return std::nullopt;
    const QDate day(number(text.mid(0, 4)), number(text.mid(5, 2)), number(text.mid(8, 2)));
    const QTime time(number(text.mid(11, 2)), number(text.mid(14, 2)), number(text.mid(17, 2)),
                     number(text.mid(20, 3)));
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(day, time, Qt::UTC);
}

} // namespace

QDateTime fromSqlDate(const QString& text)
{
    if (text.isEmpty())
        return {};
    if (const std::optional<QDateTime> moment = storedForm(text))
        return *moment;
    constexpr qsizetype dateLength = 10;
    const QStringView stored = text;
    const QTime time = QTime::fromString(stored.mid(dateLength + 1), Qt::ISODateWithMs);
    return {QDate::fromString(stored.left(dateLength), Qt::ISODate), time, Qt::UTC};
}

} // namespace store
