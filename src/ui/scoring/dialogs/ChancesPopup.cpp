#include "ui/scoring/dialogs/ChancesPopup.h"

#include "scoring/state/ScoreboardModel.h"

namespace ui {

using delivery::Out;
using delivery::Transaction;

void ChancesPopup::opening()
{
    const Transaction& ball = scoring::liveDelivery();
    _batsmen.offer({ball.striker, ball.nonStriker});
    _fielders.offer(scoring::liveState().currBowlingPlayers);
}

void ChancesPopup::chooseKind(Kind kind)
{
    static const QHash<Kind, QString> dismissals{
        {Caught, Out::OUT_CAUGHT}, {Stumped, Out::OUT_ST}, {RunOut, Out::OUT_RO}};
    _chanceType = dismissals.value(kind);
}

void ChancesPopup::confirm()
{
    const auto batsman = _batsmen.selected();
    if (!batsman)
        return;
    scoring::ScoreboardModel::getInstance().updateDelivery([&](Transaction& ball) {
        ball.chanceType = _chanceType;
        ball.chancePlayer = batsman->id;
        if (const auto fielder = _fielders.selected())
            ball.fielders.append(*fielder);
    });
    close();
}

} // namespace ui
