/*
 * Tests a delivery against the two sides and the rules of the game, throwing at the first rule
 * that is broken. The checks change nothing they are given, so they can run in any combination.
 * Within one check the order of the steps decides which message the scorer sees.
 */
#include "scoring/ledger/Checks.h"

#include "scoring/ledger/Failure.h"

namespace scoring {

using namespace delivery;

void requireOfSide(const Team& side, int playerId)
{
    if (!side.hasPlayer(playerId))
        throw Refusal(QStringLiteral("That player does not play for %1.").arg(side.name));
}

void requirePlayers(const Transaction& ball, const Team& batting, const Team& fielding)
{
    require(ball.striker.id > 0 && ball.nonStriker.id > 0 && ball.bowler.id > 0 &&
                ball.striker.id != ball.nonStriker.id,
            "A ball needs two different batsmen and a bowler.");
    requireOfSide(batting, ball.striker.id);
    requireOfSide(batting, ball.nonStriker.id);
    // Zero means that nobody was let off, so there is no one to look up.
    if (ball.chancePlayer != 0)
        requireOfSide(batting, ball.chancePlayer);
    requireOfSide(fielding, ball.bowler.id);
    for (const Player& fielder : ball.fielders)
        requireOfSide(fielding, fielder.id);
}

void requireSoundRuns(const Transaction& ball)
{
    // Runs include the short runs, so what is left after taking those off must not fall below
    // zero.
    require(ball.shortRuns >= 0 && ball.runs >= ball.shortRuns && ball.penalty.penalty >= 0,
            "Runs cannot be negative.");
    require(ball.runs <= Transaction::MOST_RUNS, "A ball cannot have more than 99 runs.");

    QList<IExtra> rest = ball.extras;
    // Drops the first extra if it is of one of the given kinds. Called twice, it enforces both
    // order and number: a wide and then byes leaves nothing, byes and then a wide leaves the wide,
    // and two wides leave one.
    const auto takeOneOf = [&rest]<typename... Kinds>() {
        if (!rest.isEmpty() &&
            ((rest.first().is<Kinds>() && rest.first()->id == Kinds::KIND_ID) || ...))
            rest.removeFirst();
    };
    takeOneOf.operator()<Wide, NoBall>();
    takeOneOf.operator()<Byes, LegByes>();
    require(rest.isEmpty(), "A ball can be a wide or a no-ball, and then have byes or leg byes.");
}

void requireSoundShot(const Transaction& ball)
{
    // A ball stored without a shot comes back with none, and may be corrected as it is.
    const QString& shot = ball.shotType;
    require(shot.isEmpty() || shot == RunType::RUNTYPE_OTHERS || shot == RunType::RUNTYPE_FOURS ||
                shot == RunType::RUNTYPE_SIXES,
            "A shot is Fours, Sixes or Others.");

    const int boundary = RunType::boundaryRuns(shot);
    const bool offTheBat = !ball.hasWide() && !ball.hasByes();
    // Short runs come off first: Fours with 5 runs of which 1 was short passes, with 4 runs of
    // which 1 was short it does not.
    require(boundary == 0 || (offTheBat && ball.runs - ball.shortRuns == boundary),
            "Fours go with 4 runs off the bat, and Sixes with 6.");
}

void requireSoundDismissals(const Transaction& ball)
{
    const Out striker = ball.strikerInfo().out;
    const Out nonStriker = ball.nonStrikerInfo().out;
    require(!striker.isTeamWicket() || !nonStriker.isTeamWicket(),
            "Only one batsman can be out on one ball.");
    require(nonStriker.canBefallNonStriker(), "Only the striker can be out in that way.");
    require(!striker.isRetirement() && !nonStriker.isRetirement(),
            "A batsman retires between balls, not on one.");
}

void requireRetirementsOnly(const Transaction& ball)
{
    for (const PlayerInfo& figures : {ball.strikerInfo(), ball.nonStrikerInfo()}) {
        require(figures.out.isNotOut() || figures.out.isRetirement(),
                "Between balls a batsman can only retire.");
    }
}

void requireRoomInOver(const Transaction& ball)
{
    // The overs still stand as before this ball, so the fraction counts the fair balls already
    // bowled. A ball that is not a fair delivery passes whatever the count.
    require(!ball.isFairDelivery() ||
                Util::getFraction(ball.score.overs) < Util::MOST_BALLS_IN_AN_OVER,
            "An over cannot have a tenth fair ball. End the over first.");
}

} // namespace scoring
