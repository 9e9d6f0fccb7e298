/*
 * Rebuilds a match from its stored rows: the fixture, both sides with their players' figures, the
 * innings, the last ball of each and the interruptions. Both public ways in end in build(), which
 * settles the innings first, since the highest number among them says how far the sides' figures
 * have to be loaded. The last balls come after the sides, because they take their players from
 * them. Stored balls loaded as a list go through the same complete() as those last balls, so both
 * are filled in alike.
 */
#include "scoring/ledger/MatchLoader.h"

#include "scoring/ledger/Failure.h"
#include "scoring/ledger/Rows.h"
#include "store/match/MatchInterruption.h"

#include <QMap>

#include <iterator>

namespace scoring {

using namespace delivery;

namespace {

store::MatchFixture playableFixture(int matchId)
{
    // The check has to come first: the optional below is dereferenced without a test of its own.
    const store::MatchFixtureDao fixtures;
    if (const auto lack = fixtures.whyNotSetUp(matchId))
        throw Refusal(lack->reason);
    return *fixtures.getMatchFixtureById(matchId);
}

Innings processTossDecision(const store::MatchFixture& fixture)
{
    // With sides 7 and 9, the toss won by 9 and a decision other than BAT, the loser is 7 and the
    // result is {1, 7, 9}: 7 bats and 9 fields.
    const int winner = fixture.tossWonBy;
    const int loser = winner == fixture.teamTour1Id ? fixture.teamTour2Id : fixture.teamTour1Id;
    return fixture.tossDecision == OrbelConstants::BAT ? Innings{1, winner, loser}
                                                       : Innings{1, loser, winner};
}

/// The first two in the order of that innings who are not substitutes.
std::array<Player, 2> openers(const Team& batting, int innings)
{
    QList<Player> playing;
    std::ranges::copy_if(batting.players, std::back_inserter(playing),
                         [](const Player& player) { return !player.substitute; });
    // The sort is stable, so players with the same order number keep their places in the side's
    // list. With fewer than two to choose from, value() fills the gap with an empty player.
    std::ranges::stable_sort(playing, {}, [innings](const Player& player) {
        return player.getPlayerInfo(innings).orderNo;
    });
    return {playing.value(0), playing.value(1)};
}

/// Ball number 0: the first two in the order at the crease, the last of the other side to bowl.
/// A substitute does neither unless the scorer says so.
Transaction openingDelivery(const Match& match, const Innings& innings, int day)
{
    const Team& batting = match.getTeam(innings.battingTeam);
    const Team& fielding = match.getTeam(innings.fieldingTeam);
    const auto [striker, nonStriker] = openers(batting, innings.inningsNo);
    // The id and the ball number stay at their defaults, as no row stands behind this ball.
    return {.matchId = match.id,
            .innings = innings.inningsNo,
            .battingTeam = batting.id,
            .battingTeamName = batting.name,
            .fieldingTeam = fielding.id,
            .fieldingTeamName = fielding.name,
            .striker = striker,
            .nonStriker = nonStriker,
            .bowler = fielding.getPlayer(fielding.lastTwoBowlers()[0]),
            .session = 1,
            .day = day};
}

/// The side's own player, carrying the runs that the stored ball gave him or took off him.
Player withFigures(const Player& stored, const Team& side, int innings)
{
    // A player whom the side does not list is kept just as the ball's row gave him.
    if (!side.hasPlayer(stored.id))
        return stored;
    Player player = side.getPlayer(stored.id);
    // Only the two figures that belong to the ball are copied over. The rest, such as totals and
    // order number, stay as the side has them from the cards, because a ball's row does not hold
    // them.
    player.editPlayerInfo(innings, [onBall = stored.getPlayerInfo(innings)](PlayerInfo& figures) {
        figures.runs = onBall.runs;
        figures.runsGiven = onBall.runsGiven;
    });
    return player;
}

void loadMatchInterruptions(Match& match)
{
    const auto rows = store::MatchInterruptionDao().getMatchInterruptionForMatch(match.id);
    for (const store::MatchInterruption& row : rows) {
        match.addInterruption({.id = row.id,
                               .matchId = match.id,
                               .lastBallNo = row.ballID,
                               .start = row.startTime,
                               .end = row.endTime,
                               .reason = row.reasonForInterruption,
                               .striker = row.strikerBatsmanID,
                               .nonStriker = row.nonStrikerBatsmanID});
    }
}

} // namespace

Match MatchLoader::loadMatch(int matchId, const QList<Innings>& open) const
{
    return build(playableFixture(matchId), open);
}

Match MatchLoader::reloadMatch(int matchId, const QList<Innings>& open) const
{
    const auto fixture = store::MatchFixtureDao().getMatchFixtureById(matchId);
    require(fixture.has_value(), "The match is no longer stored.");
    return build(*fixture, open);
}

Match MatchLoader::build(const store::MatchFixture& fixture, const QList<Innings>& open) const
{
    const int matchId = fixture.id;
    Match match{.id = fixture.id, .currentInningsNo = 1};

    // Three sources are laid over one another by innings number, and the later one wins: the toss
    // for innings 1, then the innings named as open, then whatever has a ball stored.
    QMap<int, Innings> innings{{1, processTossDecision(fixture)}};
    for (const Innings& one : open)
        innings[one.inningsNo] = {one.inningsNo, one.battingTeam, one.fieldingTeam};
    for (int latestId = 0; const Transaction& last : _deliveries.getInnings(matchId)) {
        innings[last.innings] = {last.innings, last.battingTeam, last.fieldingTeam, last};
        // The current innings is the one whose last ball has the highest id. With last balls 40 in
        // innings 1 and 55 in innings 2 it is 2; without any ball it stays 1.
        if (last.id > latestId) {
            latestId = last.id;
            match.currentInningsNo = last.innings;
        }
    }
    // The map hands its values out by ascending innings number, and loadLastDeliveries() needs
    // that order to carry the day forward.
    match.innings = innings.values();

    match.team1 = loadMatchPlayers(matchId, fixture.teamTour1Id, innings.lastKey());
    match.team1.name = fixture.team1Name;
    match.team2 = loadMatchPlayers(matchId, fixture.teamTour2Id, innings.lastKey());
    match.team2.name = fixture.team2Name;

    // Both sides must be in the match by now, as the last balls look up their players through
    // getTeam().
    loadLastDeliveries(match);
    loadMatchInterruptions(match);
    return match;
}

void MatchLoader::loadLastDeliveries(Match& match) const
{
    // The day passes from one innings to the next. If the last ball of innings 1 was on day 2, an
    // innings 2 without a ball opens on day 2 as well.
    for (int day = 1; Innings & innings : match.innings) {
        Transaction& last = innings.currentTransaction;
        if (last.ballNo == 0)
            last = openingDelivery(match, innings, day);
        else
            complete(last, match.getTeam(last.battingTeam), match.getTeam(last.fieldingTeam));
        day = last.day;

        // Counted afresh, because a penalty given since the last ball is in no ball's row yet.
        const Score total = _deliveries.getTotalScore(match.id, last.battingTeam, last.innings);
        // Balls worth 180 and penalties of 5 make 185. This also replaces the total that came with
        // the ball's row.
        last.score.runs = total.runs + _deliveries.getTotalPenalties(match.id, last.innings);
        last.score.wickets = total.wickets;
    }
}

Team MatchLoader::loadMatchPlayers(int matchId, int teamId, int lastInnings) const
{
    Team team{.id = teamId};
    for (const store::MatchPlayer& row : store::MatchPlayerDao().getPlayers(matchId, teamId)) {
        team.players.append({.id = row.id,
                             .name = row.playerName,
                             .substitute = row.isSubstitute,
                             .battingStyle = row.battingStyle,
                             .bowlingStyle = row.bowlingStyle});
    }

    // The innings have to be loaded in ascending order, each one completely, because the next
    // reads the order numbers that the batting rows have just left behind.
    for (int innings = 1; innings <= lastInnings; ++innings) {
        // Each innings starts from the batting order that the one before it ended with.
        for (int listed = 1; Player & player : team.players) {
            const int order = innings == 1 ? listed++ : player.getPlayerInfo(innings - 1).orderNo;
            player.addPlayerInfo({.innings = innings, .orderNo = order});
        }
        loadMatchBattingInfo(matchId, team, innings);
        loadMatchBowlingInfo(matchId, team, innings);
    }
    return team;
}

void MatchLoader::loadMatchBattingInfo(int matchId, Team& team, int innings) const
{
    for (const auto& row : _batting.getScorecardDetailsByTeam(matchId, team.id, innings)) {
        // A batsman sent in out of turn changed places with the one whose turn it was.
        const int displaced = team.getPlayerByOrder(innings, row.battingOrderNo).id;
        // The exchange comes before the row is copied, since the copy sets the order number too.
        // If A is third, B fifth and B's row says 3, A has to give up the third place first, or
        // both would hold it.
        if (displaced != 0 && displaced != row.batsmanID)
            team.switchBattingOrder(displaced, row.batsmanID, innings);
        team.editPlayerInfo(row.batsmanID, innings,
                            [&row](PlayerInfo& figures) { matchBattingToPlayer(row, figures); });
    }
}

void MatchLoader::loadMatchBowlingInfo(int matchId, Team& team, int innings) const
{
    for (const auto& row : _bowling.getScorecardDetailsByTeam(matchId, team.id, innings)) {
        team.editPlayerInfo(row.bowlerID, innings,
                            [&row](PlayerInfo& figures) { matchBowlingToPlayer(row, figures); });
    }
}

void MatchLoader::complete(Transaction& ball, const Team& batting, const Team& fielding) const
{
    ball.runs = getRuns(ball);
    for (Player* batsman : ball.batsmen())
        *batsman = withFigures(*batsman, batting, ball.innings);
    ball.bowler = withFigures(ball.bowler, fielding, ball.innings);

    // Penalties have a table of their own. A ball without a row there keeps the penalty it came
    // with.
    if (const auto row = _penalties.getPenaltyByBallId(ball.matchId, ball.id)) {
        ball.penalty = {OrbelConstants::EXTRA_PENALTY_ID, row->penaltyRuns, row->penaltyRuns,
                        row->penaltyReason};
    }
}

QList<Transaction> MatchLoader::loadTransactions(QList<Transaction> balls) const
{
    if (balls.isEmpty())
        return balls;
    // The first ball speaks for the whole list: match, sides and innings are taken from it, so the
    // sides are loaded once and not per ball. Balls of another innings must not be mixed in.
    const Transaction any = balls.constFirst();
    const Team batting = loadMatchPlayers(any.matchId, any.battingTeam, any.innings);
    const Team fielding = loadMatchPlayers(any.matchId, any.fieldingTeam, any.innings);
    const Score total = _deliveries.getTotalScore(any.matchId, any.battingTeam, any.innings);
    for (Transaction& ball : balls) {
        complete(ball, batting, fielding);
        // Each ball gets the same number, the wickets down in the innings now. With six down, even
        // its first ball reads 6.
        ball.score.wickets = total.wickets;
    }
    return balls;
}

Transaction MatchLoader::loadTransaction(const Transaction& ball) const
{
    // The id 0 marks a ball that was never stored, for which there is nothing to look up.
    return ball.id == 0 ? ball : loadTransactions({ball}).constFirst();
}

} // namespace scoring
