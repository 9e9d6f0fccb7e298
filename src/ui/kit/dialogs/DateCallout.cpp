/*
 * Settles which columns are shown and keeps the chosen moment in local time.
 */
#include "ui/kit/dialogs/DateCallout.h"

#include "platform/Clock.h"

namespace ui {

DateCallout::DateCallout(QQuickItem* owner, Fields fields, Buttons buttons)
    : Callout(owner), _selectedDate(platform::now().toLocalTime()),
      _showsDate(fields != Fields::Time), _showsTime(fields != Fields::Date),
      _offersCancel(buttons == Buttons::ConfirmAndCancel)
{}

void DateCallout::setSelectedDate(const QDateTime& date)
{
    // An invalid date falls back to the present, so the spinner starts from a real moment.
    _selectedDate = (date.isValid() ? date : platform::now()).toLocalTime();
    emit changed();
}

} // namespace ui
