/*
 * Offers the players of the bowling side and answers with the chosen one, together with the mode
 * that setMode() left before the question was put.
 */
#include "ui/scoring/dialogs/FielderPopup.h"

#include "scoring/state/ScoreboardModel.h"

using namespace Qt::StringLiterals;
using scoring::liveState;

namespace ui {

FielderPopup::FielderPopup(QQuickItem* owner)
    : ListPopup(owner, u"Which fielder?"_s, u"Fielderslist"_s)
{}

void FielderPopup::opening()
{
    _fielders->offer(liveState().currBowlingPlayers);
}

QVariant FielderPopup::answerFor(int row) const
{
    return QVariant::fromValue(Answer{.player = _fielders->items().at(row), .typeMode = _pMode});
}

} // namespace ui
