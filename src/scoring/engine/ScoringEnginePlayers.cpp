// The engine's changes to who is playing.

#include "scoring/engine/ScoringEngine.h"

#include "scoring/ledger/Checks.h"
#include "scoring/ledger/Failure.h"

namespace scoring {

using namespace delivery;

namespace {

// Surrounding space is ignored, so a name of blanks alone is refused like an empty one.
void requireName(const QString& name)
{
    require(!name.trimmed().isEmpty(), "A player needs a name.");
}

} // namespace

void ScoringEngine::requireAtCrease(int playerId) const
{
    require(lineup().isAtCrease(playerId), "That batsman is not at the crease.");
}

Transaction ScoringEngine::replaceBowler(int playerId)
{
    // The side is checked ahead of amend, so a refusal leaves the lineup as it was.
    requireOfSide(_state.match.fieldingTeam(), playerId);
    // Only the lineup's choice of bowler changes here. Balls already stored keep theirs, unlike in
    // updateBowler.
    return amend([&] { lineup().chooseBowler(playerId); });
}

Transaction ScoringEngine::updateBowler(int playerId)
{
    const Transaction last = getCurrentTransaction();
    // With no ball bowled in the innings there is none to give to another bowler, so only the
    // choice changes.
    if (last.ballNo == 0)
        return replaceBowler(playerId);

    requireOfSide(_state.match.fieldingTeam(), playerId);
    return amend(Failure::ReplaceBowler, [&] {
        _transManager.updateBowler(last, _state.match.fieldingTeam().getPlayer(playerId));
        // After the end of an over, the choice made for the next one is left alone. In mid-over it
        // is set to 0.
        if (!last.isOverEnd)
            lineup().chooseBowler(0);
    });
}

Transaction ScoringEngine::replaceBatsmen(int outId, int inId)
{
    const Team& batting = _state.match.battingTeam();
    requireAtCrease(outId);
    requireOfSide(batting, inId);
    // Naming the same man twice changes nothing, but it comes after the checks, so a wrong id is
    // still refused.
    if (inId == outId)
        return futureTrans();

    // Without this one man could hold both ends.
    require(!lineup().isAtCrease(inId), "That batsman is already at the crease.");
    require(batting.getPlayer(inId).getPlayerInfo(_state.match.currentInningsNo).out.canBat(),
            "That batsman is out.");
    return amend([&] {
        lineup().bringIn(outId, inId);
        _transManager.changeBatsmen(getCurrentTransaction(), batting.getPlayer(outId),
                                    batting.getPlayer(inId));
    });
}

void ScoringEngine::changeStrike()
{
    // Only the lineup is told. No stored ball has its striker changed here.
    atomically([this] { lineup().changeStrike(); });
}

Transaction ScoringEngine::updateBatsmen(int outId, int inId)
{
    // Without a row there is nothing of his to hand over.
    if (inId == outId || !lineup().isOnCard(outId))
        return replaceBatsmen(outId, inId);

    requireAtCrease(outId);
    requireOfSide(_state.match.battingTeam(), inId);
    require(!lineup().isAtCrease(inId), "That batsman is already at the crease.");
    return amend(Failure::UpdateBatsmen, [&] {
        // The batting order, the stored figures and the lineup each know the batsman by his id.
        // All three change inside one amend, or the outgoing id would live on in one of them.
        _state.match.switchBattingOrder(outId, inId);
        _transManager.updateBatsmen(getCurrentTransaction(), outId,
                                    _state.match.battingTeam().getPlayer(inId));
        lineup().renumber(outId, inId);
    });
}

// The entered ball serves as a form. Only the marks of retirement, the times in and the striker
// are read from it; everything else comes from the engine's own state.
Transaction ScoringEngine::retiredOut(const Transaction& entered)
{
    // A form on which nobody is marked passes too, and then at most the strike changes.
    requireRetirementsOnly(entered);
    const Transaction before = futureTrans();
    Transaction next;
    atomically([&] {
        for (const Player* marked : entered.batsmen()) {
            const PlayerInfo entry = marked->getPlayerInfo(before.innings);
            if (!entry.out.isRetirement())
                continue;
            requireAtCrease(marked->id);
            // The pointer is used without a test and relies on requireAtCrease just above. The
            // copy starts from the engine's own figures, so runs typed into the form have no
            // effect.
            Player batsman = *before.findBatsman(marked->id);
            batsman.editPlayerInfo(before.innings, [&entry](PlayerInfo& figures) {
                figures.out = Out::named(entry.out.outType);
                figures.duration.inTime = entry.duration.inTime;
            });
            _transManager.saveRetirement(getCurrentTransaction(), batsman);
            lineup().vacate(batsman.id);
        }
        // The retirements were written through the transaction manager, so the state is read again
        // before futureTrans is asked for the next ball.
        reload();
        // The comparison is with the pair as it stood before anyone retired, so a different
        // striker means that the scorer changed ends.
        if (entered.striker.id != before.striker.id)
            lineup().changeStrike();
        next = futureTrans();
        publish(next);
    });
    return next;
}

Transaction ScoringEngine::updatePlayerName(int playerId, const QString& name)
{
    // The check is made against whichever team teamOfPlayer answers with, so players of both sides
    // can be renamed.
    requireOfSide(_state.match.teamOfPlayer(playerId), playerId);
    requireName(name);
    return amend([&] { _transManager.updatePlayerName(_state.match.id, playerId, name); });
}

Transaction ScoringEngine::replacePlayer(int personId, int playerId, int battingOrder,
                                         const QString& battingStyle, const QString& bowlingStyle,
                                         bool isSubstitute)
{
    atomically([&] {
        const int newId = _transManager
                              .replacePlayer(_state.match.id, personId, playerId, battingOrder,
                                             battingStyle, bowlingStyle, isSubstitute)
                              .id;
        // Without a new id there is nothing to renumber, so the lineups stay as they are and
        // nothing is published.
        if (newId <= 0 || newId == playerId)
            return;
        // Lineups of other innings may name him too, so each is renumbered and not just the
        // current one.
        for (Lineup& players : _state.lineups)
            players.renumber(playerId, newId);
        reload();
        publish(futureTrans());
    });
    return futureTrans();
}

void ScoringEngine::addPlayer(int teamId, const QString& name, const QString& battingStyle,
                              const QString& bowlingStyle, bool isSubstitute)
{
    const Team side = _state.match.getTeam(teamId);
    require(side.id == teamId, "That side is not playing in this match.");
    requireName(name);
    atomically([&] {
        // The bowler is noted before the side grows, to be compared after the reload.
        const int bowler = futureTrans().bowler.id;
        // The newcomer goes to the end of the order: a side of 11 gives him 12.
        const int order = static_cast<int>(side.players.size()) + 1;
        _transManager.addPlayer(_state.match.id, teamId, name, order, battingStyle, bowlingStyle,
                                isSubstitute);
        reload();
        // A newcomer takes nobody's place, not even where the bowler is found by the side's order.
        if (futureTrans().bowler.id != bowler)
            lineup().chooseBowler(bowler);
    });
}

} // namespace scoring
