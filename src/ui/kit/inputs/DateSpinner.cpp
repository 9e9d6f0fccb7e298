/*
 * Turns one column of a date at a time: spin() takes the stored moment in local time, spunBy()
 * computes the new one, and the signals go out only if it is valid. The year stops at its limits;
 * the other columns wrap.
 */
#include "ui/kit/inputs/DateSpinner.h"

#include "platform/Clock.h"

namespace ui {
namespace {

/// The value `steps` further round a wheel that is numbered from 0.
int turned(int value, int steps, int size)
{
    // In C++ the remainder of a negative number is not positive, hence the added size: one back
    // from 0 on 24 gives -1, then 23.
    return ((value + steps) % size + size) % size;
}

QDateTime spunBy(const QDateTime& moment, DateSpinner::Field field, int steps)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    switch (field) {
    case DateSpinner::Day:
        // One step on from 31 January adds (30 + 1) % 31 + 1 - 31 = -30 days, which is 1 January.
        return moment.addDays(turned(date.day() - 1, steps, date.daysInMonth()) + 1 - date.day());
    case DateSpinner::Month:
        // addMonths() shortens the day where it must: 31 January turned by one becomes the last of
        // February.
        return moment.addMonths(turned(date.month() - 1, steps, 12) + 1 - date.month());
    case DateSpinner::Year:
        return moment.addYears(qBound(1900, date.year() + steps, 2999) - date.year());
    case DateSpinner::Hour:
        return {date, QTime(turned(time.hour(), steps, 24), time.minute(), time.second())};
    case DateSpinner::Minute:
        return {date, QTime(time.hour(), turned(time.minute(), steps, 60), time.second())};
    }
    return moment;
}

} // namespace

DateSpinner::DateSpinner(QQuickItem* parent) : Skinnable(parent), _selectedDate(platform::now()) {}

void DateSpinner::spin(Field field, int steps)
{
    const QDateTime before = _selectedDate.toLocalTime();
    QDateTime after = spunBy(before, field, steps);

    // The hour that is skipped when the clocks go forward is stepped over.
    if (!after.isValid() || (field == Hour && after.time().hour() == before.time().hour()))
        after = spunBy(before, field, steps + (steps < 0 ? -1 : 1));
    if (!after.isValid())
        return;

    _selectedDate = after;
    emit selectedDateChanged();
    emit spun();
}

} // namespace ui
