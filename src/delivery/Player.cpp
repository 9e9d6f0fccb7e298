/*
 * Routes a delivery to the player's figures for ball.innings, where PlayerInfo does the counting;
 * a player without figures for that innings is left unchanged.
 */
#include "delivery/Player.h"

#include "delivery/Transaction.h"

namespace delivery {
namespace {

void passOn(Player& player, Transaction& ball, void (PlayerInfo::*step)(Transaction&))
{
    // The step runs on the stored record itself; on a copy from getPlayerInfo its changes would be
    // lost.
    player.editPlayerInfo(ball.innings, [&](PlayerInfo& figures) { (figures.*step)(ball); });
}

} // namespace

PlayerInfo Player::getPlayerInfo(int innings) const
{
    const auto figures = std::ranges::find(playerInningsInfo, innings, &PlayerInfo::innings);
    return figures == playerInningsInfo.end() ? PlayerInfo() : *figures;
}

void Player::updatePlayerInfo(int innings, const PlayerInfo& figures)
{
    // Overwrites the innings number as well, so figures must bear the same one or the record is no
    // longer found under it.
    editPlayerInfo(innings, [&figures](PlayerInfo& own) { own = figures; });
}

void Player::processBattingInfo(Transaction& ball)
{
    passOn(*this, ball, &PlayerInfo::processBattingInfo);
}

void Player::processBowlingInfo(Transaction& ball)
{
    passOn(*this, ball, &PlayerInfo::processBowlingInfo);
}

void Player::processOut(Transaction& ball)
{
    passOn(*this, ball, &PlayerInfo::processOut);
}

void Player::processBowlingOverInfo(const Transaction& ball)
{
    // Bypasses passOn because this step takes no ball. UnhitRuns uses it to count the ball in the
    // over without charging the bowler with runs.
    editPlayerInfo(ball.innings, &PlayerInfo::processBowlingOverInfo);
}

void Player::undoBattingInfo(Transaction& ball)
{
    passOn(*this, ball, &PlayerInfo::undoBattingInfo);
}

void Player::undoBowlingInfo(Transaction& ball)
{
    passOn(*this, ball, &PlayerInfo::undoBowlingInfo);
}

void Player::undoOut(Transaction& ball)
{
    passOn(*this, ball, &PlayerInfo::undoOut);
}

void Player::undoBowlingOverInfo(const Transaction& ball)
{
    editPlayerInfo(ball.innings, &PlayerInfo::undoBowlingOverInfo);
}

} // namespace delivery
