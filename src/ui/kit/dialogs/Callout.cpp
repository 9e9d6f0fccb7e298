/*
 * Puts the panel on one side of its anchor and aims the arrow.
 */
#include "ui/kit/dialogs/Callout.h"

namespace ui {
namespace {

constexpr qreal arrowHeight = 12;
constexpr qreal cornerWidth = 24;

} // namespace

void Callout::openAt(QQuickItem* control)
{
    _anchor = control;
    open();
}

QRectF Callout::placeSkin(const QSizeF& wanted, const QRectF& room)
{
    const QRectF target = mapRectFromItem(anchor(), QRectF({}, anchor()->size()));

    QRectF below = room;
    below.setTop(target.bottom() + arrowHeight);
    QRectF above = room;
    above.setBottom(target.top() - arrowHeight);
    // Wanting 200, with 150 below and 180 above, it opens above; with 100 above, below.
    const bool opensBelow = below.height() >= qMin(wanted.height(), above.height());

    QRectF place({}, wanted);
    place.moveCenter(target.center());
    place = keptWithin(place, opensBelow ? below : above);

    // The arrow stays 24 off both corners; in a panel under 48 wide the left limit wins.
    _arrow = {qMax(cornerWidth, qMin(target.center().x() - place.x(), place.width() - cornerWidth)),
              opensBelow ? 0 : place.height()};
    emit arrowChanged();
    return place;
}

} // namespace ui
