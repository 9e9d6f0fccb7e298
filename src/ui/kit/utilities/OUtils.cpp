/*
 * Writes dates in local time and pads small numbers for display.
 */
#include "ui/kit/utilities/OUtils.h"

using namespace Qt::StringLiterals;

namespace ui::OUtils {

QString dateToDisplayString(const QDateTime& date, const QString& format)
{
    return date.toLocalTime().toString(format == DATE_FORMAT ? u"d/MM/yyyy"_s : u"d/MM/yyyy H:m"_s);
}

QString toRoundedString(const QVariant& value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // Text is left alone even if it reads as a number: the integer 7 gives "07", the string "7"
    // stays "7".
    const bool padded = isNumber && value.typeId() != QMetaType::QString && number < 10;
    return padded ? u'0' + value.toString() : value.toString();
}

} // namespace ui::OUtils
