#pragma once

#include <QDateTime>
#include <QString>

namespace store {

/// A moment as it is stored: "yyyy-MM-dd HH:mm:ss.zzz" in UTC, which SQLite's date functions read
/// and which sorts by time. No date gives the null text.
[[nodiscard]] QString toSqlDate(const QDateTime& moment);

/// The moment, in UTC, that a stored text names; no date when it names none.
[[nodiscard]] QDateTime fromSqlDate(const QString& text);

/// The day on which a moment falls where the scorer is.
[[nodiscard]] inline QDate localDay(const QDateTime& moment)
{
    return moment.toLocalTime().date();
}

} // namespace store
