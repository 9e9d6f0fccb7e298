/*
 * Shows the live match on the cards of the field view and hands taps to the pitch control.
 * skinLoaded() finds the cards and wires their events, and must run before the rest, which uses
 * the pointers it sets. While the view is active, each change of the scoreboard model redraws it
 * through showLiveState(); deactivated() ends that. Power plays are kept between redraws, and read
 * again when the view is activated, the batting side changes or updatePowerPlay() is called.
 */
#include "ui/scoring/field/ScorePitchView.h"

#include "ui/kit/cards/CurrentBatsmanCard.h"
#include "ui/kit/cards/CurrentBowlerCard.h"
#include "ui/kit/cards/MatchInfoCard.h"
#include "ui/kit/cards/QuickHelpCard.h"
#include "ui/kit/events/ScoreCardEvent.h"
#include "ui/kit/stage/Guard.h"
#include "ui/scoring/CardValues.h"
#include "ui/scoring/live/BallInPlay.h"
#include "ui/scoring/live/MatchInPlay.h"
#include "ui/scoring/pad/PitchControl.h"

using namespace Qt::StringLiterals;
using namespace delivery;
using scoring::liveDelivery;
using scoring::liveState;
using scoring::ScoreboardModel;

namespace ui {

template <typename Value>
void ScorePitchView::show(Value& field, const Value& value, void (ScorePitchView::*changed)())
{
    // exchange() stores the new value and returns the old one, so the signal goes out only on a
    // real change and unchanged bindings are left alone.
    if (std::exchange(field, value) != value)
        std::invoke(changed, this);
}

void ScorePitchView::skinLoaded()
{
    _matchInfoCard = &part<MatchInfoCard>(u"matchInfoCard"_s);
    _batsmanCard = &part<CurrentBatsmanCard>(u"batsmanCard"_s);
    _bowlerCard = &part<CurrentBowlerCard>(u"bowlerCard"_s);
    _pitchControl = &part<PitchControl>(u"pitchControl"_s);
    _pitchControl->setHost(*this);

    // These cards share one handler, which tells their requests apart by the event's mode.
    for (const QString& card : {u"endCard"_s, u"retierCard"_s, u"bowlerCard"_s, u"batsmanCard"_s}) {
        platform::addEventListener<ScoreWidgetEvent>(
            &part(card), ScoreWidgetEvent::EVENT_SCORE_CARD_EVENT,
            [this](ScoreWidgetEvent& event) { answerCard(event); });
    }
    platform::addEventListener(&part(u"quickHelpCard"_s), QuickHelpCard::EVENT_POPUP,
                               [this](platform::Event&) { _pitchControl->editPlayer(); });
}

void ScorePitchView::activated()
{
    _matchInfoCard->setMatchFixture(liveState().matchFixture);
    _matchInfoCard->startClock();
    _pitchControl->reinitiate();
    enterForBall([](Transaction& ball) { ball.isOverEnd = false; });

    // The stored power plays may have changed while the view was inactive; an empty cache makes
    // showLiveState() read them again.
    _powerPlays.reset();
    _following = connect(&ScoreboardModel::getInstance(), &ScoreboardModel::changed, this,
                         [this] { guarded([this] { showLiveState(); }); });
    // Called by hand, as the connection reports only later changes.
    showLiveState();
    _pitchControl->clearForNextBall();
    checkOvers();
}

void ScorePitchView::deactivated()
{
    disconnect(_following);
}

void ScorePitchView::showLiveState()
{
    if (!liveState().currentTrans)
        return;

    const Transaction& ball = liveDelivery();
    show(_scoreTxt, u"%1 / %2"_s.arg(ball.score.runs).arg(ball.score.wickets),
         &ScorePitchView::scoreTxtChanged);
    show(_oversTxt, Util::toText(ball.score.overs), &ScorePitchView::oversTxtChanged);
    show(_rrTxt, Util::toText(ball.score.runRate()), &ScorePitchView::rrTxtChanged);
    show(_extra, toExtrasVO(liveState().extrasOf(ball.innings)), &ScorePitchView::extraChanged);
    _balls.setLabels(liveState().arrBalls);
    updateTargetScore();
    // This runs at every change of the state, so the store is read only when nothing is cached for
    // the side now batting.
    if (_powerPlays && _powerPlays->side == ball.battingTeam)
        showPowerPlay();
    else
        updatePowerPlay();

    InfoCardVO info = toInfoCardVO(liveState());
    // The new value object replaces the card's old one as a whole, so the timer text showing there
    // is carried over.
    info.timerStr = _matchInfoCard->cardVO().timerStr;
    _matchInfoCard->setCardVO(info);
    const QStringList batting = namesOf(liveState().currBattingPlayers);
    _batsmanCard->setStriker(ball.striker, ball.strikerInfo(), batting);
    _batsmanCard->setNonStriker(ball.nonStriker, ball.nonStrikerInfo(), batting);
    _bowlerCard->setBowler(ball.bowler, ball.bowlerInfo(), namesOf(liveState().currBowlingPlayers));
}

void ScorePitchView::updatePowerPlay()
{
    // Replaces the cache without looking at it, so a power play just saved or deleted shows up.
    _powerPlays = {liveDelivery().battingTeam, powerPlaysOfBattingSide()};
    showPowerPlay();
}

void ScorePitchView::showPowerPlay()
{
    const QList<store::MatchPowerPlay>& powerPlays = _powerPlays->list;
    const auto inForce = std::ranges::find_if(
        powerPlays, [overs = liveDelivery().score.overs](const store::MatchPowerPlay& powerPlay) {
            // The score counts overs bowled, while startOver is the number of an over: a power
            // play from 7 to 10 is in force from 6.0, when the seventh over is due, to 10.0. At
            // 6.0 one from 1 to 6 matches too, and the first in the list wins.
            return powerPlay.startOver - 1 <= overs && overs <= powerPlay.endOver;
        });
    // The number shown is the place in the list, counted from 1.
    const auto number = static_cast<int>(inForce - powerPlays.begin()) + 1;
    show(_ppVO, inForce == powerPlays.end() ? PowerPlayVO() : PowerPlayVO(number, true),
         &ScorePitchView::ppVOChanged);
}

void ScorePitchView::updateTargetScore()
{
    show(_targetScoreVO, _chase.of(liveState()), &ScorePitchView::targetScoreVOChanged);
}

/// An over that was reopened after its sixth ball, and then left, is closed again.
void ScorePitchView::checkOvers()
{
    // A closed over reads 6.0; one still open after its sixth ball reads 5.6.
    if (Util::getFraction(liveDelivery().score.overs) == Util::BALLS_PER_OVER)
        _pitchControl->endOverAction();
}

void ScorePitchView::answerCard(ScoreWidgetEvent& event)
{
    static const QHash<QString, void (PitchControl::*)()> plainActions{
        {ScoreWidgetEvent::END_OVER, &PitchControl::endOver},
        {ScoreWidgetEvent::END_INNINGS, &PitchControl::endInnings},
        {ScoreWidgetEvent::END_MATCH, &PitchControl::endMatch},
        {ScoreWidgetEvent::RETIRED_OUT, &PitchControl::retiredOut},
        {ScoreWidgetEvent::RETIRED_NOT_OUT, &PitchControl::retiredNotOut},
        {ScoreWidgetEvent::RETIRED_HURT, &PitchControl::retiredHurt},
        {ScoreWidgetEvent::EDIT_BOWLERS, &PitchControl::editBowler},
        {ScoreWidgetEvent::SWAP_STIKERS, &PitchControl::swapStriker},
    };

    event.stopPropagation();
    // value() gives a null pointer for a mode not in the table, which leads on to the modes that
    // carry data. Any other mode does nothing.
    if (const auto action = plainActions.value(event.mode))
        std::invoke(action, _pitchControl);
    else if (event.mode == ScoreWidgetEvent::EDIT_BATSMAN)
        _pitchControl->editBatsman(event.data.toBool());
    else if (event.mode == ScoreWidgetEvent::EDIT_PLAYER_TIME)
        PitchControl::updateTime(event.data.value<ScoreWidgetEvent::PlayerTime>());
}

void ScorePitchView::act(Action action)
{
    guarded([&] {
        switch (action) {
        case PowerPlay:
            return _pitchControl->setPowerPlay();
        case Chance:
            return _pitchControl->addChances();
        case AddBall:
            return _pitchControl->addExtraBall();
        case EditOver:
            return requestView(ScoreCardEvent::MODE_SHOW_EDIT_SCOREBOARD);
        case Undo:
            return _pitchControl->doUndo();
        case Interruption:
            return _pitchControl->matchInterruption();
        }
    });
}

} // namespace ui
