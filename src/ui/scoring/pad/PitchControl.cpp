/*
 * Turns taps on the pad into changes of the live delivery, and turns that delivery back into one
 * PadDisplay value for QML. No tap calls showBall itself: it runs when the scoreboard model
 * changes or a child dialog opens or closes. Run taps, toggles and typed runs go through guarded,
 * while the calls that the field view makes let an error through to it.
 */
#include "ui/scoring/pad/PitchControl.h"

#include "ui/kit/events/PopupMenuEvent.h"
#include "ui/kit/stage/Guard.h"
#include "ui/scoring/live/BallInPlay.h"

using delivery::Transaction;
using scoring::liveDelivery;
using scoring::liveState;

namespace ui {

PitchControl::PitchControl(QQuickItem* parent) : Skinnable(parent)
{
    connect(&scoring::ScoreboardModel::getInstance(), &scoring::ScoreboardModel::changed, this,
            &PitchControl::showBall);
    // Members are initialised before this body, so a dialog that they make as a direct child is
    // found here; one made later would not be.
    for (const Popup* dialog : findChildren<Popup*>(Qt::FindDirectChildrenOnly))
        connect(dialog, &Popup::isOpenChanged, this, &PitchControl::showBall);
    showBall();
}

void PitchControl::tapRuns(int runs)
{
    guarded([&] { _entry.enterRuns(runs); });
}

bool PitchControl::enterOtherRuns(const QString& text)
{
    // If only the clearing fails, the runs have gone and must not be sent twice.
    bool isUsedUp = false;
    guarded([&] {
        _channel.sendBall(text.toInt());
        isUsedUp = true;
        clearForNextBall();
    });
    // False when sendBall threw, so that the typed text can be kept for another try.
    return isUsedUp;
}

void PitchControl::tapToggle(Toggle toggle)
{
    guarded([&] {
        switch (toggle) {
        case NoBall:
            return _entry.toggleNoBall();
        case Wide:
            return _entry.toggleWide();
        case Byes:
            return _entry.toggleByes();
        case LegByes:
            return _entry.toggleLegByes();
        case Penalty:
            return _entry.openPenalty();
        case Out:
            return _dismissals.toggleOut();
        }
    });
}

void PitchControl::clearField()
{
    // A ball without a place is left alone, so clearing twice writes once.
    if (liveDelivery().ballPitched != delivery::BallCoordinates())
        enterForBall([](Transaction& ball) { ball.ballPitched = {}; });
}

void PitchControl::setAllNormal()
{
    _dismissals.takeBack();
    if (liveDelivery().hasExtras() || liveDelivery().runs != 0) {
        enterForBall([](Transaction& ball) {
            ball.extras.clear();
            ball.runs = 0;
        });
    }
}

void PitchControl::clearForNextBall()
{
    clearField();
    setAllNormal();
}

void PitchControl::retiredOut()
{
    _dismissals.retire(PopupMenuEvent::MODE_QO_RETIREDOUT);
}

void PitchControl::retiredNotOut()
{
    _dismissals.retire(PopupMenuEvent::MODE_QO_RETIREDNOTOUT);
}

void PitchControl::retiredHurt()
{
    _dismissals.retire(PopupMenuEvent::MODE_QO_RETIREDHURT);
}

void PitchControl::showBall()
{
    // Without a current delivery there is nothing to read, and the pad keeps what it showed last.
    if (!liveState().currentTrans)
        return;

    const Transaction& ball = liveDelivery();
    // QPoint counts 0,0 as null, so a ball with those coordinates is shown as not placed.
    const QPoint point(ball.ballPitched.x, ball.ballPitched.y);
    const PadDisplay next{.noBall = ballCarries<delivery::NoBall>(),
                          .wide = ballCarries<delivery::Wide>(),
                          .byes = ballCarries<delivery::Byes>(),
                          .legByes = ballCarries<delivery::LegByes>(),
                          .penalty = _entry.isAskingForPenalty(),
                          .out = _dismissals.isUnderWay(),
                          .freeHit = ball.isFreeHitBall,
                          .penaltyRuns = ball.penalty.penalty,
                          .isPlaced = !point.isNull(),
                          .point = point};
    // The new value is stored before the signal, so a binding that reads shown gets it. An equal
    // value emits nothing.
    if (std::exchange(_shown, next) != next)
        emit shownChanged();
}

} // namespace ui
