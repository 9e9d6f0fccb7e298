#include "benchmark/Desk.h"

#include "replay/StoreMatch.h"
#include "store/DbTransaction.h"
#include "store/InitDatabase.h"
#include "support/Scorebook.h"

#include <QFile>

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

    _hands.setUp(support::sidesAAndB(support::limitedOvers));
    for (int ball = 1; ball <= 250; ++ball) {
        enterBall();
        sendBall();
        if (ball == 125)
            _hands.endInnings();
    }
    storeCopies(matchesStored - 1);
}

Desk::~Desk()
{
    if (occupied == this)
        occupied = nullptr;
}

void Desk::storeCopies(int copies)
{
    store::DbTransaction transaction;
    for (int copy = 0; copy < copies; ++copy)
        replay::storeMatch(support::sidesAAndB(support::limitedOvers));

    for (const char* table : {"ballbyballdetail", "matchbattingdetails", "matchbowlingdetails"}) {
        QStringList columns;
        _connection->select(
            u"SELECT name FROM pragma_table_info(?) WHERE name NOT IN ('id', 'match_id')"_s,
            {table},
            [&columns](const store::Row& row) { columns.append(row[u"name"_s].toString()); });
        _connection->execute(
            u"INSERT INTO %1 (match_id, %2) SELECT other.id, %2 FROM "
            "(SELECT id FROM matchfixtures WHERE id > 1) other CROSS JOIN %1"_s.arg(
                table, columns.join(u", ")));
    }
    transaction.commit();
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
    return _hands;
}

void Desk::startMultiDay()
{
    sit().setUp(support::sidesAAndB(support::multiDay));
}

void Desk::enterBall(bool withWickets)
{
    static const QStringList play =
        u"0 0 1 0 0 4 0 2 0 0 1 0 0 0 1LB 0 0 1 0 0 0 3 0 0 NB 0 1 0 0 4 0"_s.split(u' ');
    sit();
    if (liveState().currentTrans.value_or(delivery::Transaction()).findBatsman(0))
        _hands.endInnings();
    const bool isWicket = ++_balls % 68 == 0 && withWickets;
    _hands.enter(support::ballOf(isWicket ? u"W"_s : play[_balls % play.size()]));
}

void Desk::sendBall()
{
    _hands.send(scoring::ScoreBoardEvent::MODE_TRANSACTION);
}

void Desk::commitOneRow()
{
    _connection->execute(u"INSERT INTO battingstylemaster (name) VALUES ('one row')"_s);
}

double megabytes(const char* figure)
{
    QFile status(u"/proc/self/status"_s);
    const QByteArray text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return text.mid(text.indexOf(figure)).simplified().split(' ').value(1).toDouble() / 1024;
}

} // namespace bench
