/*
 * Stores the banner's area and visibility together, then emits changed, even when neither differs.
 */
#include "platform/AdBanner.h"

namespace platform {

QString AdBanner::configuredUnitId()
{
    return QStringLiteral(TALLYO_AD_UNIT_ID);
}

void AdBanner::place(const QRect& area, bool shown)
{
    _area = area;
    _shown = shown;
    emit changed();
}

} // namespace platform
