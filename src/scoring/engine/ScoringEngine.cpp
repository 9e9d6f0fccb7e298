// The engine's state, and the scoring of balls, overs and innings.

#include "scoring/engine/ScoringEngine.h"

#include "scoring/engine/Minutes.h"
#include "scoring/ledger/Checks.h"
#include "scoring/ledger/Failure.h"
#include "store/DbTransaction.h"

#include <iterator>

namespace scoring {

using namespace delivery;

namespace {

Lineup::LastBall lastBallOf(const store::MatchInnings& row)
{
    return {.id = row.ballId,
            .batsmen = {row.strikerBatsmanID, row.nonStrikerBatsmanID},
            .wicketFell = row.isFOW};
}

Lineup::Selection selectionOf(const store::MatchInnings& row)
{
    // Player id 0 in the row stands for an empty place, so it becomes an empty optional and not an
    // arrival of player 0.
    const auto arrival = [](int playerId, const QDateTime& inTime) {
        return playerId == 0 ? std::nullopt : std::optional(Lineup::Arrival{playerId, inTime});
    };
    return {.arrivals = {arrival(row.batsman1ID, row.batsman1InTime),
                         arrival(row.batsman2ID, row.batsman2InTime)},
            .chosenBowler = row.bowlerID,
            .strikeChanges = row.strikeChanges};
}

// storeChoices() compares this row as a whole with the stored one. A ball with no choice before or
// after it therefore gives an equal row, and nothing is written.
store::MatchInnings rowOf(const Match& match, const Innings& innings, const Lineup& players)
{
    const Lineup::Selection& made = players.selection();
    // Without a selection there is no last ball to follow.
    const Lineup::LastBall last =
        made == Lineup::Selection() ? Lineup::LastBall() : players.lastBall();
    const auto& [batsman1, batsman2] = made.arrivals;
    return {.matchId = match.id,
            .innings = innings.inningsNo,
            .teamId = innings.battingTeam,
            .teamAgainstId = innings.fieldingTeam,
            .isCurrent = innings.inningsNo == match.currentInningsNo,
            .ballId = last.id,
            .strikerBatsmanID = last.batsmen[0],
            .nonStrikerBatsmanID = last.batsmen[1],
            .isFOW = last.wicketFell,
            .batsman1ID = batsman1 ? batsman1->playerId : 0,
            .batsman1InTime = batsman1 ? batsman1->inTime : QDateTime(),
            .batsman2ID = batsman2 ? batsman2->playerId : 0,
            .batsman2InTime = batsman2 ? batsman2->inTime : QDateTime(),
            .bowlerID = made.chosenBowler,
            .strikeChanges = made.strikeChanges};
}

} // namespace

// Runs before a derived class exists, so nothing reached from resume() may call hasFreeHits() or
// minutesCountedTo(), which are still pure virtual here. That rules out futureTrans(), and with it
// reload().
ScoringEngine::ScoringEngine(int matchId)
{
    resume(matchId);
}

/// Opens the match as it was left: in the innings being played, with the choices made in each.
void ScoringEngine::resume(int matchId)
{
    QList<Innings> opened;
    int current = 0;
    for (const store::MatchInnings& row : _transManager.getMatchInnings(matchId)) {
        opened.append({row.innings, row.teamId, row.teamAgainstId});
        // If no row is marked as current, this stays 0 and the innings that initEngine() settled
        // on is kept.
        current = row.isCurrent ? row.innings : current;
        _state.stored[row.innings] = row;
    }

    Match& match = _state.match = _transManager.initEngine(matchId, opened);
    if (current != 0)
        match.currentInningsNo = current;
    for (const store::MatchInnings& row : std::as_const(_state.stored)) {
        // Choices made before balls that another program stored are not for the next ball.
        if (row.ballId == match.getInnings(row.innings).currentTransaction.id)
            _state.lineups[row.innings].resume(lastBallOf(row), selectionOf(row));
    }
    // The lineups must have been resumed by now: Lineup::load() compares the last ball they noted
    // with the stored one to follow a correction. What settle() then fills in is written by the
    // next atomically(), not here.
    loadOverDetails();
    settle();
}

void ScoringEngine::atomically(std::optional<Failure> failure, const std::function<void()>& steps)
{
    store::DbTransaction transaction;
    // The copy is taken before any step runs, so a rollback puts back the match, lineups, stored
    // rows and over counts together.
    transaction.onRollback([this, before = _state] { _state = before; });
    steps();
    if (failure)
        reportingAs(*failure, [this] { storeChoices(); });
    else
        storeChoices();
    // The choices are stored before the commit, so they and the work of the steps stand or fall
    // together. An exception from either skips this line.
    transaction.commit();
}

/// Writes the row of each innings whose choices, or whose being played, have changed.
void ScoringEngine::storeChoices()
{
    const Match& match = _state.match;
    for (const Innings& innings : match.innings) {
        const store::MatchInnings row =
            rowOf(match, innings, _state.lineups.value(innings.inningsNo));
        if (store::MatchInnings& stored = _state.stored[innings.inningsNo]; stored != row) {
            _transManager.saveMatchInnings(row);
            stored = row;
        }
    }
}

// The change has to reach the stored rows, or what load() passes on: the innings, the current
// innings number and the lineups. Anything else set on the match is replaced when it is read back.
Transaction ScoringEngine::amend(std::optional<Failure> failure,
                                 const std::function<void()>& change)
{
    atomically(failure, [&] {
        change();
        reload();
        publish(futureTrans());
    });
    return futureTrans();
}

void ScoringEngine::load()
{
    Match& match = _state.match;
    // The innings being played need not be the newest one, as changeInnings() can go back to an
    // earlier one, so its number is carried across the reload.
    const int inningsNo = match.currentInningsNo;
    match = _transManager.reloadMatch(match.id, match.innings);
    match.currentInningsNo = inningsNo;
    loadOverDetails();
}

void ScoringEngine::loadOverDetails()
{
    const Transaction last = getCurrentTransaction();
    const int id = last.matchId;
    const int side = last.battingTeam;
    // Once the last ball has closed its over, the counts wanted are those of the over after it,
    // hence the 1 added.
    const double over = last.score.overs + (last.isOverEnd ? 1 : 0);
    // updateOverDetails() keeps these two counts ball by ball; here they are read afresh, so a
    // changed ball counts as it now stands.
    _state.runsInOver = _transManager.getTotalRunsOFOver(id, side, over, last.innings);
    _state.fairDeliveriesInOver =
        _transManager.getFairDeliveriesCount(id, side, over, last.innings);
    lineup().load(last, _transManager.getLastTwoBowlers(id, side, last.innings).bowler2,
                  _transManager.getBatsmenOnCard(id, side, last.innings));
}

/// A strike changed by hand stands until the next ball: whatever the change has done to the runs
/// or the ends, the batsman chosen faces it.
void ScoringEngine::reload()
{
    // Must be read before load(), while the template still follows the old runs and ends. 0 means
    // that no strike was changed by hand, and nothing is put right below.
    const int chosen = lineup().strikeChanges() > 0 ? futureTrans().striker.id : 0;
    load();
    settle();
    // Say player 7 was chosen to face and a corrected run turns the pair about: he comes out as
    // non-striker, and one more change puts him back on strike. If he is at neither end, nothing
    // is turned.
    if (chosen != 0 && futureTrans().nonStriker.id == chosen)
        lineup().changeStrike();
}

// futureTrans() takes its batsmen from what this fills in, so it has to run after a load or a
// change of who is in, and before the template is built.
void ScoringEngine::settle()
{
    lineup().settle(_state.match.battingTeam(), _state.match.currentInningsNo);
}

void ScoringEngine::publish(const Transaction& ball)
{
    const Team& fielding = _state.match.fieldingTeam();
    // The bowlers shown are the one of the last ball and the one at the other end, whoever `ball`
    // names to bowl next.
    _xmlEngine.processXML(ball, fielding.getPlayer(lineup().bowler1()),
                          fielding.getPlayer(lineup().bowler2(fielding)),
                          _state.match.getOppositionInnings(), _state.runsInOver);
}

Transaction ScoringEngine::getCurrentTransaction() const
{
    return _state.match.currentInnings().currentTransaction;
}

// Builds the next ball from the last one, the lineup and the sides' current figures. Changes of
// strike by hand count by parity for who faces, but any number above 0 sets isStrikerChange.
Transaction ScoringEngine::futureTrans() const
{
    const Team& batting = _state.match.battingTeam();
    const Team& fielding = _state.match.fieldingTeam();
    const Lineup players = lineup();

    Transaction last = getCurrentTransaction();
    // The lineup names batsmen by place, that is, where each stood for the last ball. They go in
    // before the two calls below turn the pair, so a newcomer ends up where the man he replaced
    // would have been.
    last.striker = batting.getPlayer(players.batsmen()[0]);
    last.nonStriker = batting.getPlayer(players.batsmen()[1]);
    // Lineup::restore() walks the pair back with these same two calls in this order; the two
    // methods have to stay in step.
    last.processOverEnd();
    last.updateStriker();

    // The scorer's word goes before the runs'.
    if (players.strikeChanges() % 2 == 1)
        std::swap(last.striker, last.nonStriker);

    // Built afresh, so that nothing entered for one ball can linger into the next.
    return {.id = last.id,
            .matchId = last.matchId,
            .innings = last.innings,
            .ballNo = last.ballNo,
            .battingTeam = last.battingTeam,
            .battingTeamName = last.battingTeamName,
            .fieldingTeam = last.fieldingTeam,
            .fieldingTeamName = last.fieldingTeamName,
            .striker = last.striker,
            .nonStriker = last.nonStriker,
            .bowler = fielding.getPlayer(players.nextBowler(last.isOverEnd, fielding)),
            .score = last.score,
            .isStrikerChange = players.strikeChanges() > 0,
            .isFreeHitBall = hasFreeHits() && last.isOverStepping(),
            .session = last.session,
            .day = last.day,
            .time = last.time};
}

QList<Player> ScoringEngine::upcommingBatsmen() const
{
    QList<Player> batsmen;
    // canBat() is the only test, in the side's own order. Unlike Lineup's pick of the next
    // batsman, this applies no separate test for substitutes or for those at the crease.
    std::ranges::copy_if(_state.match.battingTeam().players, std::back_inserter(batsmen),
                         [innings = _state.match.currentInningsNo](const Player& player) {
                             return player.getPlayerInfo(innings).out.canBat();
                         });
    return batsmen;
}

/// The engine's own template with the scorer's entries: score and figures are not his to hand in.
Transaction ScoringEngine::prepareForProcessing(const Transaction& entered) const
{
    const Team& fielding = _state.match.fieldingTeam();
    requirePlayers(entered, _state.match.battingTeam(), fielding);
    // Both batsmen entered have to be the pair in the template, since the result of findBatsman()
    // is dereferenced further down.
    requireAtCrease(entered.striker.id);
    requireAtCrease(entered.nonStriker.id);
    requireSoundRuns(entered);
    requireSoundShot(entered);

    Transaction ball = futureTrans();
    // Assigned before changeStrikeByHand(), so that nothing the call sets on the ball is
    // overwritten. The pair is the same two players, so a different striker means that they have
    // swapped ends.
    ball.isStrikerChange = entered.isStrikerChange;
    if (ball.striker.id != entered.striker.id)
        ball.changeStrikeByHand();
    for (const Player* batsman : entered.batsmen()) {
        const PlayerInfo marked = batsman->getPlayerInfo(ball.innings);
        ball.findBatsman(batsman->id)->editPlayerInfo(ball.innings, [&marked](PlayerInfo& figures) {
            // The dismissal is rebuilt from the name of its type alone; other details that came
            // with the entry are dropped.
            figures.out = Out::withId(Out::outTypeByName(marked.out.outType));
            figures.duration.inTime = marked.duration.inTime;
        });
    }
    // Checked on the ball being built, which only now carries the marks of both batsmen.
    requireSoundDismissals(ball);

    // Bowler and fielders are looked up by id in the fielding side, so their details come from the
    // match and not from the entry.
    ball.bowler = fielding.getPlayer(entered.bowler.id);
    for (const Player& fielder : entered.fielders)
        ball.fielders.append(fielding.getPlayer(fielder.id));
    ball.runs = entered.runs;
    ball.shortRuns = entered.shortRuns;
    ball.extras = entered.extras;
    ball.penalty = entered.penalty;
    ball.shotType = entered.shotType;
    ball.ballPitched = entered.ballPitched;
    ball.chanceType = entered.chanceType;
    ball.chancePlayer = entered.chancePlayer;
    ball.time = platform::now();
    // Comes after runs and extras have been copied, so that the check sees the ball as entered.
    requireRoomInOver(ball);
    ball.clearResults();
    return ball;
}

Transaction ScoringEngine::process(const Transaction& entered)
{
    // Kept from before makeCurrent() replaces it: the ball is processed against it, and its
    // isOverEnd tells advance() whether the new ball opened an over. Up to atomically() only local
    // copies change, so a refused entry leaves the match as it was.
    const Transaction previous = getCurrentTransaction();
    Transaction ball = prepareForProcessing(entered);
    ball.process(previous);
    // process() still sees the free hit from the template; the stored ball does not carry the
    // mark.
    ball.isFreeHitBall = false;
    const auto countMinutes = [&](const QDateTime& until) {
        for (Player* batsman : ball.batsmen())
            calcPlayerDuration(*batsman, _state.match, until);
    };

    Transaction next;
    atomically(Failure::Delivery, [&] {
        // Has to precede storing, because the delivery that completes an over is marked on the
        // ball itself.
        updateOverDetails(ball);
        // The minutes are counted twice: up to this moment for the stored ball, then up to now for
        // the figures that makeCurrent() puts into the sides.
        countMinutes(minutesCountedTo(previous));
        _transManager.createTransaction(ball, _state.match);
        countMinutes(platform::now());

        makeCurrent(ball);
        // From a stored ball on, the match goes as if reopened: in every innings.
        for (Lineup& players : _state.lineups)
            players.forgetChoices();
        // Follows the forgetting of choices and precedes settle(), which keeps this ball's batsmen
        // in their places unless they are out, and sends in the next for those who are.
        lineup().advance(ball, previous.isOverEnd);
        settle();
        next = futureTrans();
        // Still inside the transaction: if publishing throws, the ball is not committed.
        publish(next);
    });
    return next;
}

void ScoringEngine::updateOverDetails(Transaction& ball)
{
    _state.runsInOver += ball.totalRuns;
    // A ball that is not fair adds its runs but never reaches the increment. With one fair ball to
    // go and 8 runs so far, a fair ball worth 4 closes the over with 12, and both counts return to
    // 0.
    if (ball.isFairDelivery() && ++_state.fairDeliveriesInOver >= Util::BALLS_PER_OVER) {
        ball.closeOver(_state.runsInOver);
        _state.runsInOver = _state.fairDeliveriesInOver = 0;
    }
}

void ScoringEngine::makeCurrent(const Transaction& stored)
{
    Match& match = _state.match;
    match.setLastDelivery(stored);

    // The runs of this one ball stay on the delivery; the sides keep only the totals.
    Transaction totals = stored;
    totals.clearResults();
    // The next template takes its players from the sides, so this is how the figures worked out
    // for this ball reach it.
    match.battingTeam().updatePlayer(totals.striker);
    match.battingTeam().updatePlayer(totals.nonStriker);
    match.fieldingTeam().updatePlayer(totals.bowler);
}

Transaction ScoringEngine::undo()
{
    // Kept before load() replaces it, since restore() and the strike test below need to know who
    // played it.
    const Transaction undone = getCurrentTransaction();
    // Nothing has been bowled in this innings, so there is nothing to take back and no transaction
    // is opened.
    if (undone.ballNo == 0)
        return futureTrans();

    Transaction next;
    atomically(Failure::Undo, [&] {
        _transManager.undo(undone);
        // load() and not reload(): restore() has to set the lineup from the undone ball, measured
        // against the ball just loaded, before settle() fills the places.
        load();
        lineup().restore(undone, getCurrentTransaction(), _state.match.fieldingTeam());
        settle();
        // One who had come back for the ball has come back for the next.
        for (const int batsman : lineup().batsmen())
            _transManager.bringBack(getCurrentTransaction(),
                                    _state.match.battingTeam().getPlayer(batsman));
        // The striker whom the scorer chose for the ball taken back is his choice for the next:
        // turned about if need be, else as one changed and changed back, which turns nothing.
        if (undone.isStrikerChange && futureTrans().nonStriker.id == undone.striker.id) {
            lineup().changeStrike();
        } else if (undone.isStrikerChange && lineup().strikeChanges() == 0) {
            // Two changes give 2 % 2 = 0, so the striker stays, while 2 > 0 keeps isStrikerChange
            // set in the template.
            lineup().changeStrike();
            lineup().changeStrike();
        }
        next = futureTrans();
        publish(next);
    });
    return next;
}

Transaction ScoringEngine::addBall()
{
    const Transaction last = getCurrentTransaction();
    // Only a closed over is given a further ball; while one is running, the template comes back
    // unchanged.
    return last.isOverEnd ? amend(Failure::AddBall, [&] { _transManager.addBall(last); })
                          : futureTrans();
}

Transaction ScoringEngine::endOver()
{
    const Transaction last = getCurrentTransaction();
    // A ballNo of 0 is the state before the first ball, when there is no over to end.
    const bool overIsRunning = last.ballNo > 0 && !last.isOverEnd;
    return overIsRunning ? amend([&] { _transManager.endOver(last); }) : futureTrans();
}

void ScoringEngine::openInnings(int battingTeamId)
{
    Match& match = _state.match;
    // Needs at least one innings in the match, as the new number is the last one plus 1.
    const Innings opened{match.innings.constLast().inningsNo + 1, battingTeamId,
                         battingTeamId == match.team1.id ? match.team2.id : match.team1.id};
    _transManager.clearAbandonedInnings(match.id, opened);
    match.addInnings(opened);
    // Set before reload(), because load() keeps this number and lineup() picks by it. The new
    // innings' own row is written only when the surrounding atomically() stores the choices, so
    // this method must be called inside one.
    match.currentInningsNo = opened.inningsNo;
    reload();
}

Transaction ScoringEngine::endInnings()
{
    // openInnings() has already read the match back, so only publishing is left; amend() would
    // load it a second time.
    atomically([this] {
        openInnings(_state.match.fieldingTeam().id);
        publish(futureTrans());
    });
    return futureTrans();
}

Transaction ScoringEngine::changeInnings(int inningsNo)
{
    require(std::ranges::count(_state.match.innings, inningsNo, &Innings::inningsNo) > 0,
            "The match has no such innings.");
    // This sets the number in memory only. load() keeps it, and storeChoices() then finds
    // isCurrent changed in the rows of the innings left and the one entered, and saves both.
    return amend([&] { _state.match.currentInningsNo = inningsNo; });
}

EditTransactionResult ScoringEngine::editTransaction(const Transaction& edit)
{
    EditTransactionResult result;
    const Transaction next =
        amend([&] { result = _transManager.editTransaction(edit, _state.match); });
    // Filled in after amend() returns, so the caller gets the template built from the match as
    // read back after the edit.
    result.currentTransaction = next;
    return result;
}

Transaction ScoringEngine::addPenalty(const Penalty& penalty, int teamId)
{
    // A copy, so that `side` and the innings looked up below do not depend on _state.match, which
    // reload() replaces.
    const Match match = _state.match;
    const Team& side = match.getTeam(teamId);
    // The side found is compared with the id asked for, so an unknown team is refused before
    // anything is written.
    require(side.id == teamId, "That side is not playing in this match.");
    require(penalty.penalty >= 0, "Runs cannot be negative.");

    atomically([&] {
        const QList<Innings> batted = match.getInningsByBattingTeam(teamId);
        if (teamId == match.battingTeam().id) {
            // The side now batting has the penalty saved with the last ball of the innings being
            // played.
            _transManager.savePenalty(penalty, getCurrentTransaction());
        } else if (batted.isEmpty()) {
            // The runs wait for the next innings, and are its opening score.
            _transManager.savePenalty(penalty, {.matchId = match.id,
                                                .innings = match.currentInningsNo + 1,
                                                .battingTeam = teamId,
                                                .battingTeamName = side.name});
        } else {
            // No further ball of that innings will carry the runs, so its last one does.
            _transManager.savePenalty(penalty, batted.last().currentTransaction);
            Transaction last =
                _transManager.getLastTransactionByTeam(match.id, teamId, batted.last().inningsNo);
            // A last ball stored at 180 runs is rewritten at 185 for a penalty of 5. Without a
            // stored ball, the update is skipped.
            last.score.runs += penalty.penalty;
            if (last.id > 0)
                _transManager.updateTransaction(last);
        }
        reload();
        // The last ball is published, with its score as read back, while the caller gets the
        // template of the next.
        publish(getCurrentTransaction());
    });
    return futureTrans();
}

void ScoringEngine::saveMatchInterruption(MatchInterruption& interruption)
{
    // The steps work on a copy, so the caller's object changes only once the transaction has been
    // committed.
    MatchInterruption saved = interruption;
    atomically([&] {
        _transManager.saveMatchInterruption(saved, futureTrans());
        // Brings the interruption into the match in memory, where calcPlayerDuration() looks for
        // the time to leave out.
        reload();
    });
    interruption = saved;
}

void ScoringEngine::removeMatchInterruption(int id)
{
    // An unknown id is not an error: the call ends without opening a transaction.
    if (std::ranges::count(_state.match.interruptions, id, &MatchInterruption::id) == 0)
        return;
    atomically([&] {
        _transManager.removeMatchInterruption(id);
        // There is no reload() here, so the interruption has to be taken out of memory as well, or
        // later minutes would still be cut by it.
        _state.match.removeInterruption(id);
    });
}

} // namespace scoring
