/*
 * Holds one innings in memory, lets callers change its balls and retirements, and writes back what
 * differs. Balls and batting rows are kept twice, once as read and once to be altered. The
 * changing methods touch only the altered copies; save then replays the innings ball by ball into
 * a tally for each player and builds the batting and bowling rows from those. Retirements and
 * comebacks live on the batting rows, so they are merged in after the replay.
 */
#include "scoring/ledger/InningsBook.h"

#include "scoring/ledger/Checks.h"
#include "scoring/ledger/Comeback.h"
#include "scoring/ledger/Failure.h"
#include "scoring/ledger/Rows.h"

namespace scoring {

using namespace delivery;
using store::MatchBatting;
using store::MatchBowling;

namespace {

constexpr const char* batsOnThoughOut = "That would have a batsman bat on after he was out.";

bool isRetired(const MatchBatting& row)
{
    return Out::withId(row.dismissalType).isRetirement();
}

void setDismissal(MatchBatting& row, const Out& out, int ballId)
{
    row.dismissalType = out.id;
    row.dismissedOnBallID = ballId;
}

/// Writes a recounted row in place of the stored one, unless nothing but its date would change.
template <typename Row>
void saveIfChanged(store::TableDao<Row>& dao, Row recounted, Row stored)
{
    recounted.id = stored.id;
    stored.lastUpdate = recounted.lastUpdate;
    if (recounted != stored)
        dao.saveOrUpdate(recounted);
}

} // namespace

InningsBook::InningsBook(const Transaction& of)
    : _opening{.matchId = of.matchId,
               .innings = of.innings,
               .battingTeam = of.battingTeam,
               .battingTeamName = of.battingTeamName,
               .fieldingTeam = of.fieldingTeam,
               .fieldingTeamName = of.fieldingTeamName},
      _stored(_deliveries.getInningsTransactions(of.matchId, of.battingTeam, of.innings)),
      _balls(_stored),
      _storedBatting(_battingDao.getScorecardDetailsByTeam(of.matchId, of.battingTeam, of.innings)),
      _batting(_storedBatting)
{
    // Only the working copy gets the short runs added. The balls in _stored stay as read, for
    // saveBalls to compare with.
    for (Transaction& ball : _balls)
        ball.runs = getRuns(ball) + ball.shortRuns;

    // Who was out is taken from the batting rows. Each team wicket is put back on the batsman of
    // its ball, so that the replay can carry it; a row whose ball is not found is passed over.
    for (const MatchBatting& row : std::as_const(_batting)) {
        const Out out = Out::withId(row.dismissalType);
        const auto ball = std::ranges::find(_balls, row.dismissedOnBallID, &Transaction::id);
        if (!out.isTeamWicket() || ball == _balls.end())
            continue;
        if (Player* batsman = ball->findBatsman(row.batsmanID))
            batsman->editPlayerInfo(row.innings, [&](PlayerInfo& figures) { figures.out = out; });
    }
}

const Transaction& InningsBook::ballWithId(int id) const
{
    const auto ball = std::ranges::find(_balls, id, &Transaction::id);
    // An id that no ball has gives _opening, which stands for the time before the first ball.
    return ball == _balls.end() ? _opening : *ball;
}

MatchBatting* InningsBook::battingRow(int batsmanId)
{
    const auto row = std::ranges::find(_batting, batsmanId, &MatchBatting::batsmanID);
    return row == _batting.end() ? nullptr : &*row;
}

InningsBook::Tally& InningsBook::tallyOf(int playerId, const QString& name)
{
    Tally& tally = _tallies[playerId];
    // A zero id marks a tally that the lookup has just created. It gets an empty record for this
    // innings, for the replay to add to.
    if (tally.player.id == 0) {
        tally.player = {.id = playerId, .name = name};
        tally.player.addPlayerInfo({.innings = _opening.innings});
    }
    return tally;
}

// Only the balls change here. The figures of both bowlers follow when save replays the innings.
void InningsBook::giveOver(int over, const Player& bowler)
{
    for (Transaction& ball : _balls) {
        if (Util::getWhole(ball.score.overs) != over)
            continue;
        // A wicket that the bowler took with his own hands is the new bowler's in the same way.
        if (ball.isFallOfWicket && ball.fielders.value(0).id == ball.bowler.id)
            ball.fielders = {bowler};
        ball.bowler = bowler;
    }
}

// Needs at least one ball in the book, since takeLast does not allow an empty list.
void InningsBook::removeLastBall()
{
    const Transaction last = _balls.takeLast();
    for (MatchBatting& row : _batting) {
        if (row.dismissedOnBallID == last.id)
            setDismissal(row, {}, 0);
        // Whoever came back after the ball, or for it, did so into a place that it opened.
        takeComeback(row, last.ballNo + 1);
        // This has to come second: takeFrom reads only the end of the remarks, where a comeback
        // for the later ball would stand.
        takeComeback(row, last.ballNo);
    }
    dropIfIdle(last.bowler.id);
}

void InningsBook::retire(const Player& batsman)
{
    const Transaction& last = _balls.isEmpty() ? _opening : _balls.constLast();
    const MatchBatting entered = matchBattingFromPlayer(batsman, last);
    MatchBatting* row = battingRow(batsman.id);
    if (!row) {
        _batting.append(entered);
        return;
    }
    // One who was about to come back, and does not after all, has been away since he first left.
    takeComeback(*row, nextBallNo());
    // One who left after ball 12, was due back for ball 15 and stays away keeps ball 12 here, not
    // ball 14. Only the kind of retirement is taken anew.
    setDismissal(*row, Out::withId(entered.dismissalType),
                 isRetired(*row) ? row->dismissedOnBallID : last.id);
}

void InningsBook::bringBack(int batsmanId)
{
    MatchBatting* row = battingRow(batsmanId);
    if (!row || !isRetired(*row))
        return;
    // The note is made before the row is cleared, because it needs the kind of retirement and the
    // ball he left after.
    const Comeback comeback{row->dismissal, ballWithId(row->dismissedOnBallID).ballNo,
                            nextBallNo()};
    row->remarks = comeback.appendedTo(row->remarks);
    setDismissal(*row, {}, 0);
}

void InningsBook::sendBack(int batsmanId)
{
    // This cancels only a comeback that no ball has followed yet. One for an earlier ball has
    // another number and stays.
    if (MatchBatting* row = battingRow(batsmanId))
        takeComeback(*row, nextBallNo());
}

/// Puts the retirement back that the comeback for that ball ended, if he came back for it.
void InningsBook::takeComeback(MatchBatting& row, int ballNo)
{
    if (const auto comeback = Comeback::takeFrom(row.remarks, ballNo)) {
        // Ball numbers start at 1 and the list at 0. A retirement before the first ball asks for
        // index -1, for which value gives an empty ball instead of failing.
        setDismissal(row, Out::named(comeback->retirement),
                     _balls.value(comeback->retiredAfter - 1).id);
    }
}

int InningsBook::nextBallNo() const
{
    return (_balls.isEmpty() ? _opening : _balls.constLast()).ballNo + 1;
}

// The replay comes first because the rows are built from its tallies, and the rows are opened
// before they are filled. The tallies are not reset, so a book is saved once. A refusal can still
// come after the balls are written, and only a transaction held by the caller takes those back.
void InningsBook::save()
{
    replay();
    saveBalls();
    openBattingRows();
    saveBatting();
    saveBowling();
}

void InningsBook::replay()
{
    const int innings = _opening.innings;
    Score score;
    int shift = 0;
    int runsInOver = 0;
    for (int bowled = 0; Transaction & ball : _balls) {
        const std::array players{&ball.striker, &ball.nonStriker, &ball.bowler};
        for (Player* player : players) {
            // The ball's own dismissal is set aside while the running figures replace the player,
            // then put back. If those figures already say out, he fell on an earlier ball.
            const Out out = player->getPlayerInfo(innings).out;
            *player = tallyOf(player->id, player->name).player;
            require(player->getPlayerInfo(innings).out.isNotOut(), batsOnThoughOut);
            player->editPlayerInfo(innings, [&out](PlayerInfo& figures) { figures.out = out; });
        }

        // Starting from the stored score keeps each penalty where it was awarded.
        const int runsAsStored = ball.totalRuns;
        // Read before the ball is cleared and processed, so that overs end where they were stored
        // as ending, whatever the count of balls.
        const bool closesOver = ball.isOverEnd;
        // If a ball of 4 that made the score 50 becomes a single, it starts from 46 and ends on
        // 47, and the shift is -3. A next ball of 2, stored at 52, then starts from 52 - 2 - 3 =
        // 47.
        score.runs = ball.score.runs - runsAsStored + shift;
        ball.score = score;
        ball.ballNo = bowled++;
        requireRoomInOver(ball);
        ball.clearResults();
        ball.process(_opening);
        shift += ball.totalRuns - runsAsStored;

        score = ball.score;
        runsInOver += ball.totalRuns;
        if (closesOver) {
            ball.closeOver(std::exchange(runsInOver, 0));
            // The next ball starts a new over: 3.6 gives 4, and so does an over closed early at
            // 3.4.
            score.overs = Util::getWhole(score.overs) + 1;
        }

        for (const Player* player : players) {
            Tally& tally = _tallies.at(player->id);
            // The first ball is set once and the latest moves on. Both pointers aim into _balls,
            // so that list must not be altered or detached until save is done.
            tally = {*player, tally.first ? tally.first : &ball, &ball};
        }
    }
}

void InningsBook::saveBalls()
{
    // An index pairs a ball with its stored self, which holds as long as balls are taken only from
    // the end.
    for (qsizetype index = 0; index < _stored.size(); ++index) {
        if (index >= _balls.size())
            _deliveries.remove(_stored.at(index).id);
        else if (rowFromDelivery(_balls.at(index)) != rowFromDelivery(_stored.at(index)))
            _deliveries.update(_balls.at(index));
    }
}

int InningsBook::firstFreeOrder() const
{
    int order = 1;
    // Gaps are filled first: with 1, 2 and 4 taken, the answer is 3.
    while (std::ranges::count(_batting, order, &MatchBatting::battingOrderNo) > 0)
        ++order;
    return order;
}

/// Removes the rows of those who turn out not to have batted, and opens one for each who has.
void InningsBook::openBattingRows()
{
    // A retired batsman keeps his row even if no ball is left on which he batted.
    _batting.removeIf([this](const MatchBatting& row) {
        return !_tallies.contains(row.batsmanID) && !isRetired(row);
    });
    for (const MatchBatting& row : std::as_const(_storedBatting)) {
        if (!battingRow(row.batsmanID))
            _battingDao.remove(row.matchId, row.teamId, row.batsmanID, row.innings);
    }

    // Going through the balls in order gives newcomers their places as they appeared. Each
    // appended row counts when the next free place is sought.
    for (const Transaction& ball : std::as_const(_balls)) {
        for (const Player* batsman : ball.batsmen()) {
            if (battingRow(batsman->id))
                continue;
            const Tally& tally = _tallies.at(batsman->id);
            MatchBatting row = matchBattingFromPlayer(*batsman, ball);
            row.battingOrderNo = firstFreeOrder();
            row.batsmanInTime = tally.first->time;
            row.batsmanOutTime = tally.latest->time;
            // Whole minutes, with the rest cut off: 150 seconds give 2.
            row.duration = QString::number(row.batsmanInTime.secsTo(row.batsmanOutTime) / 60);
            _batting.append(row);
        }
    }
}

void InningsBook::saveBatting()
{
    for (const MatchBatting& row : std::as_const(_batting)) {
        Tally& tally = tallyOf(row.batsmanID, row.BatsmanName);
        const Transaction* ball = tally.latest ? tally.latest : &_opening;
        // This takes ball ids to rise in playing order: a latest ball beyond the one he left after
        // means that he batted on.
        if (row.dismissalType == Out::outTypeByName(Out::OUT_RETIRED_OUT))
            require(ball->id <= row.dismissedOnBallID, batsOnThoughOut);

        // The balls know nothing of the order, the times or a retirement.
        tally.player.editPlayerInfo(row.innings, [&](PlayerInfo& figures) {
            figures.orderNo = row.battingOrderNo;
            figures.duration = {row.batsmanInTime, row.batsmanOutTime, row.duration};
            // A wicket found on a ball goes before a retirement on the row. Otherwise the row is
            // built with the ball he retired after, not the last one he batted on.
            if (isRetired(row) && figures.out.isNotOut()) {
                figures.out = Out::withId(row.dismissalType);
                ball = &ballWithId(row.dismissedOnBallID);
            }
        });

        MatchBatting recounted = matchBattingFromPlayer(tally.player, *ball);
        // The comeback notes are kept here, and a later undo needs them.
        recounted.remarks = row.remarks;
        // A row opened during this save is not among the stored ones. It is compared with an empty
        // row and so gets written.
        const auto stored = std::ranges::find(_storedBatting, row.id, &MatchBatting::id);
        saveIfChanged(_battingDao, recounted,
                      stored == _storedBatting.end() ? MatchBatting() : *stored);
    }
}

void InningsBook::saveBowling()
{
    QList<MatchBowling> rows = _bowlingDao.getScorecardDetailsByTeam(
        _opening.matchId, _opening.fieldingTeam, _opening.innings);
    for (const Transaction& ball : std::as_const(_balls)) {
        // A bowler without a row joins with his id alone, which is enough because his figures come
        // from the tally.
        if (std::ranges::count(rows, ball.bowler.id, &MatchBowling::bowlerID) == 0)
            rows.append(MatchBowling{.bowlerID = ball.bowler.id});
    }

    for (const MatchBowling& row : std::as_const(rows)) {
        const Tally& tally = tallyOf(row.bowlerID, row.bowlerName);
        // A bowler with no ball keeps a row, with empty figures, unless the innings has no balls
        // at all or he was marked to be dropped.
        if (!tally.latest && (_balls.isEmpty() || _droppedIfIdle.contains(row.bowlerID)))
            _bowlingDao.remove(row.matchId, row.bowlingTeamID, row.bowlerID, row.innings);
        else
            saveIfChanged(_bowlingDao, matchBowlingFromPlayer(tally.player, _opening), row);
    }
}

} // namespace scoring
