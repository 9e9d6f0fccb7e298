#pragma once

#include "scoring/ledger/TransactionDao.h"
#include "store/match/MatchBatting.h"

#include <QSet>

#include <map>
#include <span>

namespace scoring {

/// One innings of the scorebook, open for amendment.
///
/// Whatever changes the past changes only the balls. save() then plays the innings through again by
/// the rules and rewrites each row that comes out differently, so the cards cannot disagree with
/// the balls. A batsman has a row while he is on a ball or retired.
class InningsBook {
public:
    /// Opens the innings to which the delivery belongs.
    explicit InningsBook(const delivery::Transaction& of);

    /// The balls in the order bowled. Each has its runs as entered, and on its batsmen the wicket
    /// that fell on it and nothing else.
    [[nodiscard]] std::span<delivery::Transaction> balls() { return _balls; }

    /// Gives every ball of an over, counted from 0, to the bowler.
    void giveOver(int over, const delivery::Player& bowler);

    /// Strikes out the last ball, with the retirements since and the comebacks for it.
    void removeLastBall();

    /// Enters the retirement that the batsman's figures carry, as of the last ball.
    void retire(const delivery::Player& batsman);

    /// One who retired comes back for the next ball: from now on his row reads "Not Out", or he has
    /// none until that ball if he has had none yet.
    void bringBack(int batsmanId);

    /// One who was to come back for the next ball does not after all, and is away as he was.
    void sendBack(int batsmanId);

    /// Takes a bowler off the card if he is left without a ball. Otherwise his row stays, at zero.
    void dropIfIdle(int bowlerId) { _droppedIfIdle.insert(bowlerId); }

    /// Closes the book.
    void save();

private:
    /// A player's figures so far, and the latest ball that he took part in.
    struct Tally {
        delivery::Player player;
        const delivery::Transaction* first = nullptr;
        const delivery::Transaction* latest = nullptr;
    };

    [[nodiscard]] const delivery::Transaction& ballWithId(int id) const;
    [[nodiscard]] store::MatchBatting* battingRow(int batsmanId);
    [[nodiscard]] Tally& tallyOf(int playerId, const QString& name);
    [[nodiscard]] int firstFreeOrder() const;
    [[nodiscard]] int nextBallNo() const;
    void takeComeback(store::MatchBatting& row, int ballNo);

    void replay();
    void saveBalls();
    void openBattingRows();
    void saveBatting();
    void saveBowling();

    TransactionDao _deliveries;
    store::MatchBattingDao _battingDao;
    store::MatchBowlingDao _bowlingDao;

    delivery::Transaction _opening;
    QList<delivery::Transaction> _stored;
    QList<delivery::Transaction> _balls;
    QList<store::MatchBatting> _storedBatting;
    QList<store::MatchBatting> _batting;
    QSet<int> _droppedIfIdle;
    std::map<int, Tally> _tallies;
};

} // namespace scoring
