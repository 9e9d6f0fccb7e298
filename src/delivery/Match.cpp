/*
 * Looks up and changes the parts of a match: innings by number, sides and stoppages by id. Innings
 * come out as copies, so editing one leaves the match as it was; setLastDelivery and
 * updatePlayerNameAndId write to the list itself. Sides come out as references to team1 or team2.
 * The calls about the current side read it from the innings numbered currentInningsNo, which
 * therefore has to be in the list.
 */
#include "delivery/Match.h"

#include <iterator>
#include <utility>

namespace delivery {

Innings Match::getInnings(int number) const
{
    const auto found = std::ranges::find(innings, number, &Innings::inningsNo);
    // A default Innings bears the number 1 and team ids 0, so its number does not tell that
    // nothing was found.
    return found == innings.end() ? Innings() : *found;
}

QList<Innings> Match::getInningsByBattingTeam(int teamId) const
{
    QList<Innings> batted;
    std::ranges::copy_if(innings, std::back_inserter(batted),
                         [teamId](const Innings& one) { return one.battingTeam == teamId; });
    return batted;
}

Innings Match::getOppositionInnings() const
{
    const QList<Innings> batted = getInningsByBattingTeam(currentInnings().fieldingTeam);
    // Last in the list, not highest in number: this relies on innings being added in the order of
    // play.
    return batted.isEmpty() ? Innings() : batted.last();
}

void Match::setLastDelivery(const Transaction& ball)
{
    const auto found = std::ranges::find(innings, ball.innings, &Innings::inningsNo);
    if (found != innings.end())
        found->currentTransaction = ball;
}

int Match::scoreDifference() const
{
    const auto runsOf = [this](int number) {
        return getInnings(number).currentTransaction.score.runs;
    };
    // After 250 and 180 runs in innings 1 and 2 this gives 70; it is negative once the current
    // innings leads.
    return currentInningsNo <= 1 ? 0 : runsOf(currentInningsNo - 1) - runsOf(currentInningsNo);
}

const Team& Match::getTeam(int teamId) const
{
    return teamId == team1.id ? team1 : team2;
}

Team& Match::getTeam(int teamId)
{
    return teamId == team1.id ? team1 : team2;
}

const Team& Match::teamOfPlayer(int playerId) const
{
    return team1.hasPlayer(playerId) ? team1 : team2;
}

const Team& Match::battingTeamOfInnings(int number) const
{
    // With no such innings the id looked up is 0, which gives team2 unless team1 has id 0.
    return getTeam(getInnings(number).battingTeam);
}

const Team& Match::fieldingTeamOfInnings(int number) const
{
    return getTeam(getInnings(number).fieldingTeam);
}

const Team& Match::battingTeam() const
{
    return battingTeamOfInnings(currentInningsNo);
}

Team& Match::battingTeam()
{
    return getTeam(currentInnings().battingTeam);
}

const Team& Match::fieldingTeam() const
{
    return fieldingTeamOfInnings(currentInningsNo);
}

Team& Match::fieldingTeam()
{
    return getTeam(currentInnings().fieldingTeam);
}

void Match::switchBattingOrder(int playerA, int playerB)
{
    battingTeam().switchBattingOrder(playerA, playerB, currentInningsNo);
}

void Match::updatePlayerNameToInnings(int playerId, const QString& name)
{
    updatePlayerNameAndId(playerId, playerId, name);
}

void Match::updatePlayerNameAndId(int newId, int oldId, const QString& name)
{
    // Reaches only the last delivery of each innings; teams and partnerships are left alone.
    for (Innings& one : innings)
        one.currentTransaction.updatePlayerNameAndId(newId, oldId, name);
}

void Match::updateInterruption(const MatchInterruption& interruption)
{
    const auto own = std::ranges::find(interruptions, interruption.id, &MatchInterruption::id);
    if (own != interruptions.end())
        *own = interruption;
}

void Match::removeInterruption(int interruptionId)
{
    // Removes every stoppage with that id, so 0 removes all that are not stored yet.
    interruptions.removeIf(
        [interruptionId](const MatchInterruption& one) { return one.id == interruptionId; });
}

} // namespace delivery
