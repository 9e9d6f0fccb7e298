/*
 * Lets several databases and match states take turns in a process with one connection and one live
 * state. The desk that sits puts its own pair in place once the outgoing desk's state is saved.
 * The constructor and enterBall() sit by themselves; sendBall() does not, so it must follow
 * enterBall() at the same desk.
 */
#include "benchmark/Desk.h"

#include "benchmark/Play.h"
#include "store/InitDatabase.h"

namespace bench {

using namespace Qt::StringLiterals;
using scoring::liveState;
using store::SQLConnectionManager;

namespace {

Desk* occupied = nullptr;

} // namespace

Desk::Desk(int matchesStored)
{
    store::InitDatabase(path()).initDatabase();
    _connection = SQLConnectionManager::getConnection();
    sit();
    if (matchesStored == 0)
        return;

    _hands->setUp(support::sidesAAndB(support::limitedOvers));
    for (int ball = 1; ball <= 250; ++ball) {
        enterBall();
        sendBall();
        if (ball == 125)
            _hands->endInnings();
    }
    // The match scored above counts as the first, so 1000 asks for 999 copies.
    support::storeCopies(matchesStored - 1);
}

Desk::~Desk()
{
    // Otherwise the next sit() would save the live state into a destroyed desk.
    if (occupied == this)
        occupied = nullptr;
}

replay::CommandHands& Desk::sit()
{
    if (Desk* const other = std::exchange(occupied, this); other != this) {
        if (other)
            other->_state = liveState();
        SQLConnectionManager::setConnection(SQLConnectionManager::KEY, _connection);
        scoring::ScoreboardModel::getInstance().update(
            [this](scoring::ScoreboardState& live) { live = _state; });
    }
    return *_hands;
}

void Desk::leave()
{
    if (occupied == this) {
        occupied = nullptr;
        SQLConnectionManager::setConnection(SQLConnectionManager::KEY, nullptr);
    }
    _hands.reset();
    _connection.reset();
}

void Desk::startMultiDay()
{
    sit().setUp(support::sidesAAndB(support::multiDay));
}

void Desk::enterBall(bool withWickets)
{
    sit();
    if (liveState().currentTrans.value_or(delivery::Transaction()).findBatsman(0))
        _hands->endInnings();
    // The count runs on from the constructor's balls: after 250 of them this is number 251.
    _hands->enter(ordinaryBall(++_balls, withWickets));
}

void Desk::sendBall()
{
    _hands->send(scoring::ScoreBoardEvent::MODE_TRANSACTION);
}

void Desk::commitOneRow()
{
    _connection->execute(u"INSERT INTO battingstylemaster (name) VALUES ('one row')"_s);
}

} // namespace bench
