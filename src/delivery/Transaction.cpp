/*
 * Answers questions about one delivery and changes its own copies of the players, its over number
 * and the batsmen's ends. process and undo leave the arithmetic to TransactionProcessor, and
 * clearResults comes before process. closeOver only marks the over as ended; processOverEnd then
 * moves the score on to the next.
 */
#include "delivery/Transaction.h"

#include <utility>

namespace delivery {

using Util::getFraction;
using Util::getWhole;
using Util::overNumber;

Player* Transaction::findBatsman(int playerId)
{
    return const_cast<Player*>(std::as_const(*this).findBatsman(playerId));
}

const Player* Transaction::findBatsman(int playerId) const
{
    if (striker.id == playerId)
        return &striker;
    return nonStriker.id == playerId ? &nonStriker : nullptr;
}

Transaction Transaction::transaction() const
{
    Transaction plain = *this;
    plain.isFreeHitBall = false;
    return plain;
}

bool Transaction::hasByes() const
{
    return std::ranges::any_of(extras, &IExtra::is<Byes>) ||
           std::ranges::any_of(extras, &IExtra::is<LegByes>);
}

bool Transaction::hasWide() const
{
    return std::ranges::any_of(extras, &IExtra::is<Wide>);
}

bool Transaction::hasNoBall() const
{
    return std::ranges::any_of(extras, &IExtra::is<NoBall>);
}

bool Transaction::isOverStepping() const
{
    const auto noBall = std::ranges::find_if(extras, &IExtra::is<NoBall>);
    return noBall != extras.end() && noBall->overStepping();
}

void Transaction::clearResults()
{
    totalRuns = 0;
    isFallOfWicket = isOverEnd = false;
    for (IExtra& extra : extras)
        extra->runs = 0;
    for (Player* batsman : batsmen())
        batsman->editPlayerInfo(innings, [](PlayerInfo& figures) { figures.runs = 0; });
    editBowlerInfo([](PlayerInfo& figures) { figures.runsGiven = 0; });
}

void Transaction::process(const Transaction& previous)
{
    TransactionProcessor::process(*this, previous);
}

void Transaction::undo(const Transaction& previous)
{
    isFreeHitBall = false;
    TransactionProcessor::undo(*this, previous);
}

void Transaction::closeOver(int runsInOver)
{
    isOverEnd = true;
    if (runsInOver == 0)
        editBowlerInfo([](PlayerInfo& figures) { ++figures.maidens; });
}

void Transaction::processOverEnd()
{
    // The flag stays set, so a second call would add another over and swap the ends back.
    if (isOverEnd) {
        incOver();
        std::swap(striker, nonStriker);
    }
}

void Transaction::updateStriker()
{
    // process() has taken the short runs off, so they are added back to get the runs entered: 3
    // with 1 short is held as 2, and 2 + 1 is odd.
    if ((runs + shortRuns) % 2 != 0)
        std::swap(striker, nonStriker);
}

void Transaction::changeStrikeByHand()
{
    std::swap(striker, nonStriker);
    isStrikerChange = true;
}

void Transaction::incOver()
{
    const int whole = getWhole(score.overs);
    // An ended over goes up to the next whole number, so 3.6 becomes 4. Otherwise one ball is
    // added with no carry at six: 3.5 becomes 3.6.
    score.overs = isOverEnd ? whole + 1 : overNumber(whole, getFraction(score.overs) + 1);
}

void Transaction::decOver()
{
    // 2.3 goes back to 2.2, but 3.0 stays: without the floor at 0, one ball less would make it
    // 2.9.
    score.overs = overNumber(getWhole(score.overs), std::max(0, getFraction(score.overs) - 1));
}

void Transaction::updatePlayerName(int playerId, const QString& name)
{
    updatePlayerNameAndId(playerId, playerId, name);
}

void Transaction::updatePlayerNameAndId(int newId, int oldId, const QString& name)
{
    // Each role holds its own copy of the player, so each is matched and changed by itself.
    const auto rename = [&](Player& player) {
        if (player.id == oldId) {
            player.id = newId;
            player.name = name;
        }
    };
    rename(striker);
    rename(nonStriker);
    rename(bowler);
    std::ranges::for_each(fielders, rename);
}

void Transaction::replaceBatsmen(int playerId, const Player& player)
{
    if (Player* batsman = findBatsman(playerId))
        *batsman = player;
}

} // namespace delivery
