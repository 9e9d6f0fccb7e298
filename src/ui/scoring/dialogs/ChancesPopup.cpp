/*
 * Offers both batsmen and the bowling side on opening, and writes the choices into the ball on
 * confirm().
 */
#include "ui/scoring/dialogs/ChancesPopup.h"

#include "ui/scoring/live/BallInPlay.h"

using delivery::Out;
using delivery::Transaction;
using scoring::liveDelivery;
using scoring::liveState;

namespace ui {

void ChancesPopup::opening()
{
    const Transaction& ball = liveDelivery();
    _batsmen->offer({ball.striker, ball.nonStriker});
    _fielders->offer(liveState().currBowlingPlayers);
}

void ChancesPopup::chooseKind(Kind kind)
{
    static const QHash<Kind, QString> dismissals{
        {Caught, Out::OUT_CAUGHT}, {Stumped, Out::OUT_ST}, {RunOut, Out::OUT_RO}};
    // A kind missing from the table would give the empty text.
    _chanceType = dismissals.value(kind);
}

void ChancesPopup::confirm()
{
    const auto batsman = _batsmen->selected();
    // Without a batsman nothing is written and the popup stays open.
    if (!batsman)
        return;
    // Type and batsman replace what an earlier chance left, while the fielder is added to the
    // list.
    enterForBall([&](Transaction& ball) {
        ball.chanceType = _chanceType;
        ball.chancePlayer = batsman->id;
        if (const auto fielder = _fielders->selected())
            ball.fielders.append(*fielder);
    });
    close();
}

} // namespace ui
