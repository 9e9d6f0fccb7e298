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
    if (ball.chancePlayer != 0)
        requireOfSide(batting, ball.chancePlayer);
    requireOfSide(fielding, ball.bowler.id);
    for (const Player& fielder : ball.fielders)
        requireOfSide(fielding, fielder.id);
}

void requireSoundRuns(const Transaction& ball)
{
    require(ball.shortRuns >= 0 && ball.runs >= ball.shortRuns && ball.penalty.penalty >= 0,
            "Runs cannot be negative.");

    QList<IExtra> rest = ball.extras;
    const auto takeOneOf = [&rest]<typename... Kinds>() {
        if (!rest.isEmpty() &&
            ((rest.first().is<Kinds>() && rest.first()->id == Kinds::KIND_ID) || ...))
            rest.removeFirst();
    };
    takeOneOf.operator()<Wide, NoBall>();
    takeOneOf.operator()<Byes, LegByes>();
    require(rest.isEmpty(), "A ball can be a wide or a no-ball, and then have byes or leg byes.");
}

void requireRoomInOver(const Transaction& ball)
{
    require(!ball.isFairDelivery() ||
                Util::getFraction(ball.score.overs) < Util::MOST_BALLS_IN_AN_OVER,
            "An over cannot have a tenth fair ball. End the over first.");
}

} // namespace scoring
