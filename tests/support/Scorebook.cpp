/*
 * Turns shorthand into balls that are played through a Hands, and turns the scoring state and the
 * stored rows back into lines of text, so that two ways of scoring a match can be compared as
 * plain lists. The cards and the two dumps take the match from the shared live state, so a match
 * has to be open before they are called. storeCopies instead goes by the highest match id in the
 * database and multiplies that match's play with plain SQL.
 */
#include "support/Scorebook.h"

#include "replay/StoreMatch.h"
#include "scoring/state/ScoreboardModel.h"
#include "store/DbTransaction.h"
#include "store/match/MatchBatting.h"
#include "store/match/MatchBowling.h"
#include "support/DatabaseTest.h"

#include <QRegularExpression>

namespace support {

using namespace Qt::StringLiterals;
using delivery::Util::toText;
using scoring::liveState;

namespace {

// An empty value still keeps its place between the blanks, so a missing figure cannot shift the
// ones after it: "a1", "" and 3 give "a1  3".
QString line(const auto&... values)
{
    return QStringList{QVariant(values).toString()...}.join(u' ');
}

QString scoreText(const delivery::Score& score)
{
    return u"%1/%2 %3"_s.arg(score.runs).arg(score.wickets).arg(toText(score.overs));
}

// The batting and bowling figures are those of the one innings asked for; only the name is taken
// from the player as a whole.
QString figuresText(const delivery::Player& player, int innings)
{
    const delivery::PlayerInfo own = player.getPlayerInfo(innings);
    const auto tally = [](const delivery::RunType& of) {
        return line(of.dot, of.singles, of.twos, of.threes, of.fours, of.sixes);
    };
    return line(player.name, own.innings, own.orderNo, own.totalRuns, own.ballsFaced,
                own.out.outType, tally(own.battingRunType), own.oversBowled, own.maidens,
                own.totalRunsGiven, own.wickets, own.wides, own.noBalls, tally(own.bowlingRunType));
}

} // namespace

void storeCopies(int copies)
{
    // The new matches and their copied play form one unit. The commit comes last, so an exception
    // on the way leaves it unreached.
    store::DbTransaction transaction;
    store::Connection& file = store::requireOpen(store::SQLConnectionManager::getConnection());
    // Has to be read before any match is added: it is both the match to copy from and the border
    // above which the new matches lie.
    int played = 0;
    file.select(u"SELECT MAX(id) AS latest FROM matchfixtures"_s, {},
                [&played](const store::Row& row) { played = row[u"latest"_s].toInt(); });
    for (int copy = 0; copy < copies; ++copy)
        replay::storeMatch(sidesAAndB(limitedOvers));

    for (const char* table : {"ballbyballdetail", "matchbattingdetails", "matchbowlingdetails"}) {
        QStringList columns;
        // The columns come from the schema, so a new one is copied without a change here. Leaving
        // out id and match_id keeps a copy from repeating the source row's id or its match.
        file.select(u"SELECT name FROM pragma_table_info(?) WHERE name NOT IN ('id', 'match_id')"_s,
                    {table}, [&columns](const store::Row& row) {
                        columns.append(row[u"name"_s].toString());
                    });
        // The cross join pairs each new match with each source row: 3 copies of 240 balls insert
        // 720 rows. The bare column names are unambiguous because "copy" offers only id, which is
        // not among them.
        file.execute(
            u"INSERT INTO %1 (match_id, %2) SELECT copy.id, %2 FROM "
            "(SELECT id FROM matchfixtures WHERE id > ?) copy "
            "CROSS JOIN (SELECT * FROM %1 WHERE match_id = ?)"_s.arg(table, columns.join(u", ")),
            {played, played});
    }
    transaction.commit();
}

replay::MatchSetup sidesAAndB(const QString& version, int playersASide)
{
    replay::MatchSetup setup{
        version, version == limitedOvers ? 20 : 0, {{{"A"}, {"B"}}}, "A", "Bat"};
    for (replay::Side& side : setup.teams) {
        // Counts from 1, so side "A" gets "a1" to "a11" by default.
        for (int order = 1; order <= playersASide; ++order)
            side.players.append(side.name.toLower() + QString::number(order));
    }
    return setup;
}

replay::Ball ballOf(const QString& shorthand)
{
    static const QRegularExpression form(uR"(^(-?\d*)([^:]*):?(.*)$)"_s);
    // The three captures are the runs, the marks and the fielder: "1~RO:b3" splits into "1", "~RO"
    // and "b3". Without a number the first is empty and toInt gives 0, so "WD" and "W" start from
    // 0 runs.
    const auto parts = form.match(shorthand);
    replay::Ball ball{.runs = parts.captured(1).toInt(), .fielder = parts.captured(3)};
    for (QString mark : parts.captured(2).split(u'+', Qt::SkipEmptyParts)) {
        // The "!" and the "~" have to be read before they are stripped below, as the later
        // comparisons expect the bare mark.
        ball.overstep |= mark == u"NB!";
        const auto end = mark.startsWith(u'~') ? replay::End::NonStriker : replay::End::Striker;
        mark.remove(u'!').remove(u'~');
        // A mark that is neither "P" nor one of the four extras is taken for the name of a
        // dismissal, whatever it says. "BY" and "W" both become "B": whether it lands in the
        // extras or in the dismissal tells a bye from bowled.
        if (mark == u"P")
            ball.penalty = true;
        else if (QStringList{"WD", "NB", "BY", "LB"}.contains(mark))
            ball.extras.append(mark == u"BY" ? u"B"_s : mark);
        else
            ball.out = {mark == u"W" ? u"B"_s : mark, end};
    }
    // A no-ball can still be hit, but no other extra can. "4NB!+P" counts as a four, since the
    // penalty is a flag and not in the list, while "4BY" and "4WD" get no shot.
    const bool offTheBat = ball.extras.isEmpty() || ball.extras == QStringList{"NB"};
    if (offTheBat && (ball.runs == 4 || ball.runs == 6))
        ball.shot = ball.runs == 4 ? u"Fours"_s : u"Sixes"_s;
    return ball;
}

void play(replay::Hands& hands, const QString& balls)
{
    for (const QString& ball : balls.split(u' ', Qt::SkipEmptyParts))
        hands.ball(ballOf(ball));
}

QStringList battingCard(int innings)
{
    QStringList card;
    const int matchId = liveState().matchFixture.id;
    // The rows stay in the order in which the store gives them. A batter with a blank status
    // leaves a line that ends in a blank.
    for (const auto& row : store::MatchBattingManager().getScorecardDetails(matchId, innings)) {
        card.append(line(row.BatsmanName, u"%1(%2)"_s.arg(row.runsScored).arg(row.ballfaced),
                         row.status().trimmed()));
    }
    return card;
}

QStringList bowlingCard(int innings)
{
    QStringList card;
    const int matchId = liveState().matchFixture.id;
    // The call takes no match or innings, so the rows of others are dropped here.
    for (const auto& row : store::MatchBowlingManager().getmatchBowlingDetails()) {
        if (row.matchId == matchId && row.innings == innings) {
            // Only the inner text has its blanks replaced, so a bowler's name with a blank in it
            // stays whole.
            card.append(line(row.bowlerName,
                             line(row.oversBowled, row.maidens, row.runsConceded, row.wickets)
                                 .replace(u' ', u'-')));
        }
    }
    // Sorted as text, which puts "b10" before "b2"; expected lists need the same order.
    card.sort();
    return card;
}

QString nextBall()
{
    // Without a current ball a default one stands in, so the caller gets a line to compare rather
    // than an exception.
    const delivery::Transaction ball = liveState().currentTrans.value_or(delivery::Transaction());
    return line(scoreText(ball.score), ball.striker.name + u'*', ball.nonStriker.name,
                ball.bowler.name);
}

QStringList everythingShown()
{
    const scoring::ScoreboardState& state = liveState();
    const delivery::Transaction ball = state.currentTrans.value_or(delivery::Transaction());
    QStringList shown{line(nextBall(), ball.innings, ball.ballNo, ball.isFreeHitBall),
                      state.arrBalls.join(u' '), line(state.matchInterruptions.size())};
    // A player held both in the ball and in one of the lists is written once from each, so a
    // difference between the two shows up.
    for (const auto& player : QList{ball.striker, ball.nonStriker, ball.bowler} + state.batsman +
                                  state.currBowlingPlayers)
        shown.append(figuresText(player, ball.innings));
    for (const delivery::Innings& innings : state.arrInnings) {
        const scoring::InningsExtras extras = state.extrasOf(innings.inningsNo);
        shown.append(line(innings.currentTransaction.battingTeamName,
                          scoreText(innings.currentTransaction.score), extras.wides(),
                          extras.noBalls(), extras.byes(), extras.legByes(), extras.penalties));
    }
    return shown;
}

QStringList everythingStored()
{
    // Matches "id" itself and names that end in "_id" or "_time", besides the two named in full;
    // "batting_order_no" stays.
    static const QRegularExpression idOrTime(u"(^|_)id$|_time$|^(last_update|chance_player)$"_s);
    // Each query has a fixed order, as the lists are compared row by row. The filter drops
    // dismissed_on_ball_id, so the batting query adds that ball's number as "ball", which does not
    // depend on ids.
    const QStringList queries{
        "SELECT * FROM ballbyballdetail WHERE match_id = ? ORDER BY id",
        "SELECT *, (SELECT ball_no FROM ballbyballdetail WHERE id = dismissed_on_ball_id) AS ball, "
        "CAST(ifnull(duration, 0) AS INTEGER) AS duration "
        "FROM matchbattingdetails WHERE match_id = ? ORDER BY innings, batting_order_no",
        // A correction may leave a row of zeros for the bowler whose only over it gave away.
        "SELECT * FROM matchbowlingdetails WHERE match_id = ? AND balls_bowled + runs_conceded > 0 "
        "ORDER BY innings, bowler_name",
        "SELECT * FROM matchpenaltydetails WHERE match_id = ? ORDER BY rowid"};

    QStringList stored;
    for (const QString& sql : queries) {
        // One text for each row. A QVariantMap is sorted by key, so the columns come in the order
        // of their names and not of the table.
        for (const QVariantMap& row :
             TemporaryDatabase::query(sql, {liveState().matchFixture.id})) {
            QString& text = stored.emplace_back();
            for (const auto& [column, value] : row.asKeyValueRange()) {
                if (!column.contains(idOrTime))
                    text += column + u'=' + value.toString() + u' ';
            }
        }
    }
    return stored;
}

} // namespace support
