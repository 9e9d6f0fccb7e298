/*
 * Carries out the scorer's actions on a match by turning each into changes to the stored
 * deliveries, batting and bowling cards, penalties and interruptions. A new ball is written
 * straight to its row and then to the cards, while most later changes to an innings load it into
 * an InningsBook, alter it there and save it once. Look-ups go to the delivery store, and the
 * loader then completes the bare deliveries that come back. Player changes are handed on to the
 * delivery store, which rewrites the rows that name the player.
 */
#include "scoring/ledger/TransactionManager.h"

#include "scoring/ledger/Comeback.h"
#include "scoring/ledger/Correction.h"
#include "scoring/ledger/Failure.h"
#include "scoring/ledger/InningsBook.h"
#include "scoring/ledger/Rows.h"

namespace scoring {

using namespace delivery;

namespace {

// The shared path for changing an innings: build its book from one of its balls, let the caller
// alter the book, then save it. If amend throws, save() is not reached and the altered book is
// dropped.
void amendInnings(const Transaction& of, std::invocable<InningsBook&> auto&& amend)
{
    InningsBook book(of);
    amend(book);
    book.save();
}

// The flag goes on the last ball that the book holds; the delivery passed in only serves to open
// the book and is not changed itself. back() needs the innings to have at least one ball.
void markOverEnd(const Transaction& last, bool isOverEnd)
{
    amendInnings(last, [=](InningsBook& book) { book.balls().back().isOverEnd = isOverEnd; });
}

// The over number here is the ball's own. createPenalty() replaces it and adds the ball's id,
// while savePenalty() stores the row as it is built here.
store::MatchPenalty populateMatchPenalty(const Penalty& penalty, const Transaction& ball)
{
    return {.matchId = ball.matchId,
            .innings = ball.innings,
            .overNo = ball.score.overs,
            .battingTeamId = ball.battingTeam,
            .battingTeam = ball.battingTeamName,
            .penaltyTime = platform::now(),
            .penaltyReason = penalty.reason,
            .penaltyRuns = penalty.penalty};
}

// Records who was batting and bowling at the time of the ball. The reason, the times and the ball
// are left for saveMatchInterruption() to fill in.
store::MatchInterruption getMatchInterruptionObj(const Transaction& ball)
{
    return {.matchId = ball.matchId,
            .teamID = ball.battingTeam,
            .battingTeamName = ball.battingTeamName,
            .teamAgainstID = ball.fieldingTeam,
            .bowlingTeamName = ball.fieldingTeamName,
            .strikerBatsmanID = ball.striker.id,
            .strikerBatsmanName = ball.striker.name,
            .nonStrikerBatsmanID = ball.nonStriker.id,
            .nonStrikerBatsmanName = ball.nonStriker.name,
            .bowlerID = ball.bowler.id,
            .bowlerName = ball.bowler.name,
            .innings = ball.innings};
}

} // namespace

Match TransactionManager::initEngine(int matchId, const QList<Innings>& open) const
{
    return _loader.loadMatch(matchId, open);
}

Match TransactionManager::reloadMatch(int matchId, const QList<Innings>& open) const
{
    return _loader.reloadMatch(matchId, open);
}

void TransactionManager::clearAbandonedInnings(int matchId, const Innings& innings)
{
    // All that an innings without a ball can leave behind is a batsman who retired at once.
    for (const int batsman : getBatsmenOnCard(matchId, innings.fieldingTeam, innings.inningsNo))
        _batting.remove(matchId, innings.fieldingTeam, batsman, innings.inningsNo);
}

QList<store::MatchInnings> TransactionManager::getMatchInnings(int matchId) const
{
    return _innings.getMatchInnings(matchId);
}

void TransactionManager::saveMatchInnings(const store::MatchInnings& innings)
{
    _innings.save(innings);
}

// The delivery is stored first because that gives it its id, which createPenalty() copies into the
// penalty row. Before that call the id would not yet name the new row.
void TransactionManager::createTransaction(Transaction& ball, const Match& match)
{
    reportingAs(Failure::Delivery, [&] {
        _deliveries.create(ball);
        saveOrUpdateMatchBatting(ball);
        saveOrUpdateMatchBowling(ball);
        if (ball.penalty.id > 0)
            createPenalty(ball, match);
    });
}

void TransactionManager::createPenalty(const Transaction& ball, const Match& match)
{
    store::MatchPenalty row = populateMatchPenalty(ball.penalty, ball);
    // Ties the penalty to its delivery; undo() passes the same id when it removes penalties.
    row.ballId = ball.id;
    // The over comes from the current ball of the match's current innings, in place of the one
    // that populateMatchPenalty() took from this ball.
    row.overNo = match.currentInnings().currentTransaction.score.overs;
    row.lastUpdate = row.penaltyTime;
    _penalties.create(row);
}

void TransactionManager::savePenalty(const Penalty& penalty, const Transaction& ball)
{
    store::MatchPenalty row = populateMatchPenalty(penalty, ball);
    _penalties.saveOrUpdate(row);
}

// The batsman's row on the card for this match, side and innings. Callers read an id of 0 as
// meaning that he has no row yet.
store::MatchBatting TransactionManager::storedRow(const Player& batsman,
                                                  const Transaction& ball) const
{
    return _batting.getBattingDetailByPlyInnings(batsman.id, ball.matchId, ball.battingTeam,
                                                 ball.innings);
}

// Builds a fresh card row for each batsman at the wicket and gives it the id of his stored row, so
// that a man already on the card is updated and a newcomer, with id 0, gets a new row.
void TransactionManager::saveOrUpdateMatchBatting(const Transaction& ball)
{
    for (const Player* batsman : ball.batsmen()) {
        const store::MatchBatting stored = storedRow(*batsman, ball);
        store::MatchBatting row = matchBattingFromPlayer(*batsman, ball);
        row.id = stored.id;
        // The fresh row would otherwise replace remarks that were stored earlier, such as the note
        // of a former comeback.
        if (!stored.remarks.isEmpty())
            row.remarks = stored.remarks;
        // A stored retirement on a man who is batting again means that he has come back. If he
        // retired on ball 30 and this is ball 41, the comeback is noted with 30 and 41. It is
        // appended after the stored remarks have been copied, so both are kept.
        if (Out::withId(stored.dismissalType).isRetirement()) {
            const int leftAfter = _deliveries.getTransactionById(stored.dismissedOnBallID).ballNo;
            row.remarks =
                Comeback{stored.dismissal, leftAfter, ball.ballNo}.appendedTo(row.remarks);
        }
        _batting.saveOrUpdate(row);
    }
}

// Refreshes the card rows of both batsmen but leaves the stored dismissal out of the update.
// Unlike saveOrUpdateMatchBatting() it neither carries over remarks nor notes a comeback.
void TransactionManager::updateMatchBattingExcludeDissmissal(const Transaction& ball)
{
    for (const Player* batsman : ball.batsmen()) {
        store::MatchBatting row = matchBattingFromPlayer(*batsman, ball);
        row.id = storedRow(*batsman, ball).id;
        _batting.updateExcludeDissmissal(row);
    }
}

void TransactionManager::saveOrUpdateMatchBowling(const Transaction& ball)
{
    store::MatchBowling row = matchBowlingFromPlayer(ball.bowler, ball);
    // The bowling card is keyed by the fielding side, where the batting card uses the batting
    // side. As there, the stored id decides between updating the row and adding one.
    row.id = _bowling
                 .getBowlingDetailByPlyInnings(ball.matchId, ball.fieldingTeam, ball.bowler.id,
                                               ball.innings)
                 .id;
    _bowling.saveOrUpdate(row);
}

const Transaction& TransactionManager::updateTransaction(const Transaction& ball)
{
    // The delivery is stored before the book is opened, so that whatever the book reads from the
    // store already has the change. The book is then saved without further amendment.
    _deliveries.update(ball);
    InningsBook(ball).save();
    return ball;
}

void TransactionManager::undo(const Transaction& last)
{
    reportingAs(Failure::Undo, [&] {
        // The book takes off the last ball it holds, so the delivery passed in must be the last of
        // its innings; its id is then used to remove the penalties.
        amendInnings(last, [](InningsBook& book) { book.removeLastBall(); });
        _penalties.remove(last.matchId, last.id);
    });
}

// Takes the end-of-over mark off the last ball, so that the over is open again for another
// delivery. endOver() sets the same mark.
void TransactionManager::addBall(const Transaction& last)
{
    reportingAs(Failure::AddBall, [&] { markOverEnd(last, false); });
}

void TransactionManager::endOver(const Transaction& last)
{
    markOverEnd(last, true);
}

void TransactionManager::updateBowler(const Transaction& last, const Player& incoming)
{
    // An over is named by the whole part of the over number, so with the last ball at 12.3 every
    // ball numbered 12 and a fraction is affected.
    const int over = Util::getWhole(last.score.overs);
    reportingAs(Failure::ReplaceBowler, [&] {
        amendInnings(last, [&](InningsBook& book) {
            // This has to run before giveOver(), because it reads the outgoing bowlers from the
            // balls of the over. Going ball by ball also covers an over that more than one bowler
            // has shared.
            for (const Transaction& ball : book.balls()) {
                if (Util::getWhole(ball.score.overs) == over)
                    book.dropIfIdle(ball.bowler.id);
            }
            book.giveOver(over, incoming);
        });
    });
}

void TransactionManager::saveRetirement(const Transaction& last, const Player& batsman)
{
    amendInnings(last, [&batsman](InningsBook& book) { book.retire(batsman); });
}

void TransactionManager::changeBatsmen(const Transaction& last, const Player& outgoing,
                                       const Player& incoming)
{
    // A newcomer for one who had only just come in is on no row.
    if (storedRow(outgoing, last).id == 0 && storedRow(incoming, last).id == 0)
        return;
    // One stored row out of the two is enough to get here. The outgoing batsman is sent back
    // before the incoming one is brought back.
    amendInnings(last, [&](InningsBook& book) {
        book.sendBack(outgoing.id);
        book.bringBack(incoming.id);
    });
}

void TransactionManager::bringBack(const Transaction& last, const Player& batsman)
{
    // The card decides, not the player object passed in: unless the stored dismissal is a
    // retirement, the innings is not opened at all.
    if (Out::withId(storedRow(batsman, last).dismissalType).isRetirement())
        amendInnings(last, [&batsman](InningsBook& book) { book.bringBack(batsman.id); });
}

// Puts one batsman in the place of another throughout the innings: on the deliveries, on the
// batting card and in the interruptions.
void TransactionManager::updateBatsmen(const Transaction& ball, int outgoingId,
                                       const Player& incoming)
{
    reportingAs(Failure::UpdateBatsmen, [&] {
        // The outgoing man's row is about to be given to the incoming one, who would then stand on
        // the card twice if he already had a row of his own.
        require(storedRow(incoming, ball).id == 0,
                "That player has already batted in this innings.");
        store::BallByBallDao().updateBatsmen(ball, outgoingId, incoming);
        _batting.updateBatsmen(ball, outgoingId, incoming);

        // The stoppages that he waited through still come off his minutes.
        for (auto row : _interruptions.getMatchInterruptionByTeam(ball.matchId, ball.battingTeam)) {
            // The query returns the side's interruptions for the whole match, so other innings are
            // skipped, as are rows that do not name the outgoing man. With striker 7, non-striker
            // 9 and outgoing 9, onStrike is false and only the non-striker's id and name are
            // replaced.
            const bool onStrike = row.strikerBatsmanID == outgoingId;
            if (row.innings != ball.innings || (!onStrike && row.nonStrikerBatsmanID != outgoingId))
                continue;
            (onStrike ? row.strikerBatsmanID : row.nonStrikerBatsmanID) = incoming.id;
            (onStrike ? row.strikerBatsmanName : row.nonStrikerBatsmanName) = incoming.name;
            _interruptions.update(row);
        }
    });
}

EditTransactionResult TransactionManager::editTransaction(const Transaction& edit,
                                                          const Match& match)
{
    EditTransactionResult result = correct(edit, match);
    // Read back after the correction, since that may have altered the latest ball. It is the last
    // ball of the match's current innings, even if the edited ball belongs to an earlier one.
    result.currentTransaction =
        getLastTransactionByTeam(match.id, match.battingTeam().id, match.currentInningsNo);
    return result;
}

MatchInterruption& TransactionManager::saveMatchInterruption(MatchInterruption& interruption,
                                                             const Transaction& ball)
{
    // An id of 0 or less is a new one, as everywhere in the store. One that is being corrected
    // keeps the players who were kept waiting by it.
    store::MatchInterruption row = getMatchInterruptionObj(ball);
    // The stored row replaces the one built from the ball, so a correction made after the batsmen
    // or bowler have changed does not alter who was recorded. An id that is unknown or belongs to
    // another match is refused.
    if (interruption.id > 0) {
        const auto stored = _interruptions.getMatchInterruption(interruption.id);
        require(stored && stored->matchId == ball.matchId, "That interruption is not stored.");
        row = *stored;
    }
    // From here new and corrected interruptions are treated alike: ball, reason and times come
    // from the caller.
    row.ballID = interruption.lastBallNo;
    row.reasonForInterruption = interruption.reason;
    row.startTime = interruption.start;
    row.endTime = interruption.end;
    row.lastUpdate = platform::now();
    // The id goes back into the caller's object, so that saving it again corrects this row instead
    // of adding another.
    interruption.id = _interruptions.saveOrUpdate(row).id;
    return interruption;
}

void TransactionManager::removeMatchInterruption(int id)
{
    _interruptions.remove(id);
}

void TransactionManager::updatePlayerName(int matchId, int playerId, const QString& name)
{
    _deliveries.updatePlayerName(matchId, playerId, name);
}

store::MatchPlayer TransactionManager::replacePlayer(int matchId, int personId, int playerId,
                                                     int battingOrder, const QString& battingStyle,
                                                     const QString& bowlingStyle, bool isSubstitute)
{
    return _deliveries.replacePlayer(matchId, personId, playerId, battingOrder, battingStyle,
                                     bowlingStyle, isSubstitute);
}

Player TransactionManager::addPlayer(int matchId, int teamId, const QString& name, int battingOrder,
                                     const QString& battingStyle, const QString& bowlingStyle,
                                     bool isSubstitute)
{
    const store::MatchPlayer added = _deliveries.addPlayer(
        matchId, teamId, name, battingOrder, battingStyle, bowlingStyle, isSubstitute);
    // The new match player's playerId is his squad entry's id, which is what getPlayer() expects,
    // and not the id of the match player himself.
    return getPlayer(matchId, teamId, added.playerId);
}

// Turns the squad entry's id into the match player's id, then picks that player out of the side as
// loaded for one innings.
Player TransactionManager::getPlayer(int matchId, int teamId, int teamTourPlayerId) const
{
    const int id =
        store::MatchPlayerDao().getMatchPlayerByMatch(matchId, teamId, teamTourPlayerId).id;
    const QList<Transaction> innings = _deliveries.getInnings(matchId);
    // The innings is the latest that has a ball. Before the first ball of the match the list is
    // empty, last() could not be called, and innings 1 is used.
    return _loader.loadMatchPlayers(matchId, teamId, innings.isEmpty() ? 1 : innings.last().innings)
        .getPlayer(id);
}

QList<int> TransactionManager::getBatsmenOnCard(int matchId, int teamId, int innings) const
{
    QList<int> batsmen;
    for (const auto& row : _batting.getScorecardDetailsByTeam(matchId, teamId, innings))
        batsmen.append(row.batsmanID);
    return batsmen;
}

Transaction TransactionManager::getTransactionByBallNo(int matchId, int teamId, int innings,
                                                       int ballNo) const
{
    // The delivery store returns deliveries bare, so this and the look-ups below pass them through
    // the loader before handing them out.
    return _loader.loadTransaction(
        _deliveries.getTransactionByBallNo(matchId, teamId, innings, ballNo));
}

Transaction TransactionManager::getLastTransactionByTeam(int matchId, int teamId, int innings) const
{
    return _loader.loadTransaction(_deliveries.getLastTransactionByTeam(matchId, teamId, innings));
}

QList<Transaction> TransactionManager::getLastTwoTransactionByTeam(int matchId, int teamId,
                                                                   int innings) const
{
    return _loader.loadTransactions(
        _deliveries.getLastTwoTransactionByTeam(matchId, teamId, innings));
}

QList<Transaction> TransactionManager::getOverTransactions(int matchId, int teamId, int over,
                                                           int innings) const
{
    return _loader.loadTransactions(
        _deliveries.getOverTransactions(matchId, teamId, over, innings));
}

// Only the whole part of the over number counts, so 12.0 and 12.4 ask for the same over.
// getFairDeliveriesCount() follows the same rule.
int TransactionManager::getTotalRunsOFOver(int matchId, int teamId, double over, int innings) const
{
    return _deliveries.getTotalRunsOFOver(matchId, teamId, over, innings);
}

int TransactionManager::getFairDeliveriesCount(int matchId, int teamId, double over,
                                               int innings) const
{
    return _deliveries.getFairDeliveriesCount(matchId, teamId, over, innings);
}

LastTwoBowlers TransactionManager::getLastTwoBowlers(int matchId, int teamId, int innings) const
{
    return _deliveries.getLastTwoBowlers(matchId, teamId, innings);
}

QStringList TransactionManager::getOversBowled(int matchId, int innings) const
{
    return _deliveries.getOversBowled(matchId, innings);
}

QList<ExtraTotal> TransactionManager::getTotalExtras(int matchId, int innings) const
{
    return _deliveries.getTotalExtras(matchId, innings);
}

int TransactionManager::getTotalPenalties(int matchId, int innings) const
{
    return _deliveries.getTotalPenalties(matchId, innings);
}

// Each innings number goes with the team id before it, so the two charts may come from different
// innings numbers.
ManhattanGraph TransactionManager::getManhattenGraphDetails(int matchId, int teamId1, int innings1,
                                                            int teamId2, int innings2) const
{
    return _deliveries.getManhattenGraphDetails(matchId, teamId1, innings1, teamId2, innings2);
}

} // namespace scoring
