/*
 * Builds the result for a picked row from the batsman and the stored mode.
 */
#include "ui/scoring/dialogs/BatsManPopup.h"

using namespace Qt::StringLiterals;

namespace ui {

BatsManPopup::BatsManPopup(QQuickItem* owner)
    : ListPopup(owner, u"Which batsman?"_s, u"BatsmanList"_s)
{}

QVariant BatsManPopup::answerFor(int row) const
{
    // The row must lie within the list that opening() offered.
    return QVariant::fromValue(
        Answer{.player = _batsmen->items().at(row), .typeBatMode = _pModeBat});
}

} // namespace ui
