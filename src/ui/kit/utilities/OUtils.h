#pragma once

#include <QDateTime>
#include <QVariant>

/// Writes dates as the screens show them.
namespace ui::OUtils {

inline const QString DATE_FORMAT = QStringLiteral("YYYY-MM-DD");
inline const QString DATE_TIME_FORMAT = QStringLiteral("YYYY-MM-DD HH||MM");

/// The local day, as 5/03/2026; with any format but DATE_FORMAT also the time, as 5/03/2026 9:7.
/// A missing date gives the empty text.
[[nodiscard]] QString dateToDisplayString(const QDateTime& date, const QString& format);

/// The value as text, with a leading "0" if it is a number below 10.
[[nodiscard]] QString toRoundedString(const QVariant& value);

} // namespace ui::OUtils
