/*
 * Writes extras, the penalty and the place of the ball straight into the live delivery as they are
 * tapped, and sends it when runs are entered. The runs must therefore come last, since sending
 * them also clears the pad. Questions are answered later through callbacks, which read the live
 * delivery again at that time.
 */
#include "ui/scoring/pad/DeliveryEntry.h"

#include "scoring/state/ScoreBoardEvent.h"
#include "ui/kit/dialogs/Constants.h"
#include "ui/scoring/live/BallInPlay.h"
#include "ui/scoring/live/MatchInPlay.h"

using namespace Qt::StringLiterals;
using namespace delivery;
using scoring::liveDelivery;
using scoring::liveState;

namespace ui {
namespace {

/// Takes the extra off the ball or puts it on: a wide or no-ball first, byes of either kind last.
template <std::derived_from<Extra> Kind>
void toggle()
{
    enterForBall([](Transaction& ball) {
        // The removal is also the test: if an extra of this kind was there, the tap took it off
        // and nothing is added.
        if (ball.extras.removeIf(std::mem_fn(&IExtra::is<Kind>)) > 0)
            return;
        // With leg byes entered, a no-ball goes to place 0 and moves them to 1; leg byes entered
        // after a no-ball go to place 1. toggleNoBall() relies on this order.
        const qsizetype place = std::derived_from<Kind, UnhitRuns> ? ball.extras.size() : 0;
        ball.extras.insert(place, liveState().newExtra<Kind>());
    });
}

} // namespace

DeliveryEntry::DeliveryEntry(PadChannel& channel) : _channel(channel)
{
    _popWinPenalty->onAccepted([this](const QVariant& result) {
        const auto answer = result.value<PenalityPopup::Answer>();
        if (answer.action == PenalityPopup::Answer::DO_PROCESS)
            awardPenalty(answer.value);
    });
}

void DeliveryEntry::enterRuns(int runs)
{
    // Does nothing and gives no notice, unlike the toggles, which warn through checkBatsmen().
    if (!hasBothBatsmen())
        return;

    if (runs == 0 && liveDelivery().hasByes())
        _channel.warn(u"Select More Than Zero Run for byes or Leg bye option."_s);
    else if (runs == 4)
        askIfBoundary(runs, u"Is Boundary ?"_s, Constants::TRIGGER_BOUNDRY_FOUR,
                      RunType::RUNTYPE_FOURS);
    else if (runs == 6)
        askIfBoundary(runs, u"Is Six ?"_s, Constants::TRIGGER_BOUNDRY_SIX, RunType::RUNTYPE_SIXES);
    else
        _channel.sendBallAndClear(runs);
}

void DeliveryEntry::askIfBoundary(int runs, const QString& text, const QString& trigger,
                                  const QString& shotType)
{
    _channel.ask(AlertVO(text, text, trigger), [this, runs, shotType](bool yes) {
        // Wides and byes that reach the rope are no stroke of the batsman's.
        const bool offTheBat = !liveDelivery().hasWide() && !liveDelivery().hasByes();
        // The ball goes whatever the answer is, which settles just the shot type: a four with a
        // wide is sent with 4 runs and RUNTYPE_OTHERS, even on a yes.
        _channel.sendBallAndClear(runs, yes && offTheBat ? shotType : RunType::RUNTYPE_OTHERS);
    });
}

void DeliveryEntry::toggleNoBall()
{
    if (!_channel.checkBatsmen())
        return;
    if (ballCarries<Wide>())
        return _channel.warn(u"Wide Ball Option is Selected!!!"_s);

    toggle<NoBall>();
    // If the no-ball is gone now, the tap took it off and there is nothing to ask.
    if (!ballCarries<NoBall>() || !isLimitedOvers())
        return;
    _channel.ask(
        AlertVO(u"No Ball"_s, u"Is it a OVERSTEPPING?"_s, Constants::TRIGGER_NOBALL_OVERSTEP),
        [](bool yes) {
            // toggle() put the no-ball at the front, and toggleWide() adds no wide while it is
            // there, so the first extra is the no-ball.
            enterForBall([yes](Transaction& ball) { ball.extras.first().setOverStepping(yes); });
        });
}

void DeliveryEntry::toggleWide()
{
    if (!_channel.checkBatsmen() || liveDelivery().hasByes())
        return;
    if (ballCarries<NoBall>())
        _channel.warn(u"No Ball Option is Selected!!"_s);
    else
        toggle<Wide>();
}

void DeliveryEntry::toggleByes()
{
    // Byes and leg byes exclude each other: the one entered must be taken off before the other can
    // go on.
    if (_channel.checkBatsmen() && !ballCarries<LegByes>())
        toggle<Byes>();
}

void DeliveryEntry::toggleLegByes()
{
    if (_channel.checkBatsmen() && !ballCarries<Byes>())
        toggle<LegByes>();
}

void DeliveryEntry::dropPenalty()
{
    enterForBall([](Transaction& ball) { ball.penalty = {}; });
}

void DeliveryEntry::awardPenalty(int teamId)
{
    // The command carries no team, so the match state has to name it before the send.
    enterForMatch([teamId](scoring::ScoreboardState& state) { state.penaltyTeam = teamId; });
    _channel.sendAndClear(scoring::ScoreBoardEvent::MODE_PENALTY);
}

void DeliveryEntry::placeBall(QPointF point)
{
    // Stays at its default for a point outside the sectors, and storing it then replaces a place
    // entered earlier. Otherwise fractions are cut off: 120.7 becomes 120.
    BallCoordinates place;
    if (BallCoordinates().processSector(point) != BallCoordinates::NO_SECTOR)
        place = {.x = static_cast<int>(point.x()), .y = static_cast<int>(point.y())};
    enterForBall([&place](Transaction& ball) { ball.ballPitched = place; });
}

} // namespace ui
