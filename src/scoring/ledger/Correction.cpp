#include "scoring/ledger/Correction.h"

#include "scoring/ledger/Checks.h"
#include "scoring/ledger/Failure.h"
#include "scoring/ledger/InningsBook.h"

namespace scoring {

using namespace delivery;

namespace {

using Balls = std::span<Transaction>;

/// Who takes the strike, and who the other end.
using Pair = std::array<Player, 2>;

Pair pairOf(const Transaction& ball)
{
    return {ball.striker, ball.nonStriker};
}

bool sameEnds(const Pair& a, const Pair& b)
{
    return a[0].id == b[0].id && a[1].id == b[1].id;
}

bool sameBatsmen(const Pair& a, const Pair& b)
{
    return sameEnds(a, b) || sameEnds(a, {b[1], b[0]});
}

/// The pair as it stands for the next ball, with the newcomer in the place of one who is out.
Pair pairAfter(Transaction ball, const Player& newcomer = {})
{
    const Out strikersFate = ball.strikerInfo().out;
    if (strikersFate.standsOn(ball) && !strikersFate.canProcessPlayerRuns())
        ball.runs = 0;
    for (Player* batsman : ball.batsmen()) {
        if (batsman->getPlayerInfo(ball.innings).out.standsOn(ball))
            *batsman = newcomer;
        else // a dismissal that a wide or no-ball undoes must not follow him to the next ball
            batsman->editPlayerInfo(ball.innings, [](PlayerInfo& figures) { figures.out = {}; });
    }
    ball.shortRuns = 0; // the book's runs still include them
    ball.updateStriker();
    ball.processOverEnd();
    return pairOf(ball);
}

/// A dismissal stays with a batsman who changes ends, and passes to one who takes his place.
void putOnStrike(Transaction& ball, const Transaction& edit)
{
    if (edit.striker.id == ball.striker.id)
        return;
    if (edit.striker.id == ball.nonStriker.id) {
        std::swap(ball.striker, ball.nonStriker);
        return;
    }
    if (ball.chancePlayer == ball.striker.id)
        ball.chancePlayer = edit.striker.id;
    ball.striker.id = edit.striker.id;
    ball.striker.name = edit.striker.name;
}

/// Amends the first ball of the range and lets the strike follow through the others. Returns how
/// many balls the correction reaches.
std::size_t amend(Balls range, const Transaction& edit)
{
    const Transaction stored = range.front();
    Transaction& ball = range.front();
    ball.runs = edit.runs + ball.shortRuns;
    ball.shotType = edit.shotType;
    ball.extras = edit.extras;
    putOnStrike(ball, edit);
    requireSoundDismissals(ball);
    if (range.size() == 1)
        return 1;

    const Player newcomer =
        stored.findBatsman(range[1].striker.id) ? range[1].nonStriker : range[1].striker;
    const Pair before = pairAfter(stored, newcomer);
    Pair next = pairAfter(ball, newcomer);
    const bool strikeChanges = !sameEnds(before, next);

    std::size_t reached = 1;
    for (; reached < range.size(); ++reached) {
        Transaction& later = range[reached];
        // Another pair means a retirement, and from there on the scorer saw who was facing.
        if (!sameBatsmen(pairOf(later), before) || next[0].id == next[1].id)
            break;
        if (strikeChanges) {
            later.striker = next[0];
            later.nonStriker = next[1];
            next = pairAfter(later);
        }
    }
    return reached;
}

bool sameFielders(const Transaction& a, const Transaction& b)
{
    return std::ranges::equal(a.fielders, b.fielders, {}, &Player::id, &Player::id);
}

bool sameStroke(const Transaction& ball, const Transaction& edit)
{
    const auto kindOf = [](const IExtra& extra) { return extra->id; };
    return ball.runs == edit.runs + ball.shortRuns && ball.shotType == edit.shotType &&
           ball.striker.id == edit.striker.id &&
           std::ranges::equal(ball.extras, edit.extras, {}, kindOf, kindOf);
}

/// The edit, checked, with the players as their sides know them.
Transaction checked(Transaction edit, const Match& match)
{
    const Team& batting = match.battingTeamOfInnings(edit.innings);
    const Team& fielding = match.fieldingTeamOfInnings(edit.innings);
    requireOfSide(batting, edit.striker.id);
    requireOfSide(fielding, edit.bowler.id);
    edit.striker = batting.getPlayer(edit.striker.id);
    edit.bowler = fielding.getPlayer(edit.bowler.id);
    for (Player& fielder : edit.fielders) {
        requireOfSide(fielding, fielder.id);
        fielder = fielding.getPlayer(fielder.id);
    }
    edit.shortRuns = 0; // they stay as stored
    requireSoundRuns(edit);
    requireSoundShot(edit);
    return edit;
}

} // namespace

EditTransactionResult correct(const Transaction& requested, const Match& match)
{
    const TransactionDao deliveries;
    const Transaction stored = deliveries.getTransactionByBallNo(
        match.id, requested.battingTeam, requested.innings, requested.ballNo);
    require(stored.id > 0 && requested.matchId == match.id, "That ball is not stored.");
    const Transaction edit = checked(requested, match);

    InningsBook book(stored);
    const auto corrected = std::ranges::find(book.balls(), stored.id, &Transaction::id);
    EditTransactionResult result{stored.score.overs, stored.score.overs, stored.innings};
    const auto amendFromHere = [&] {
        const Balls range(corrected, deliveries.getTransactionsForCascade(stored).size());
        result.endOver = std::max(result.endOver, range[amend(range, edit) - 1].score.overs);
    };

    if (edit.bowler.id != stored.bowler.id) {
        const auto over = deliveries.getOverTransactions(match.id, stored.battingTeam,
                                                         stored.score.overs, stored.innings);
        result.startOver = over.first().score.overs;
        result.endOver = over.last().score.overs;
        book.giveOver(Util::getWhole(stored.score.overs), edit.bowler);
        if (!sameStroke(*corrected, edit))
            amendFromHere();
    } else if (!sameFielders(edit, stored)) {
        corrected->fielders = edit.fielders;
        book.save();
        return result;
    } else {
        amendFromHere();
    }
    reportingAs(Failure::Delivery, [&book] { book.save(); });
    return result;
}

} // namespace scoring
