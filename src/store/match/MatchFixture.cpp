/*
 * Maps fixtures to their table, answers look-ups over it, and decides whether a stored match can
 * be opened for scoring. Most look-ups are put together from shared SQL pieces, whose inner joins
 * decide which fixtures are found at all. The opening check first asks one query about ground,
 * toss and players. Only when that finds no lack does it compare the match's rows with one
 * another: sides, then balls, then innings rows, then players, then dismissals. The first fault
 * ends the search, and the sides read from the balls are handed on to the check of the innings
 * rows.
 */
#include "store/match/MatchFixture.h"

#include "delivery/OrbelConstants.h"
#include "delivery/Out.h"
#include "delivery/Transaction.h"
#include "store/SqlDate.h"
#include "store/match/SquadSql.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

namespace OrbelConstants = delivery::OrbelConstants;

// The first list holds the table's own columns, the second the names that only a join supplies. A
// query that is to fill tournament_name or ground_name must select them under exactly these
// aliases, as selectFixtures does.
const Table<MatchFixture> fixtures{
    "matchfixtures",
    {
        {"tournament_calendar_id", &MatchFixture::tournamentCalendarId},
        {"division_id", &MatchFixture::divisionId},
        {"start_date", &MatchFixture::startDate},
        {"end_date", &MatchFixture::endDate},
        {"ground_id", &MatchFixture::groundId},
        {"version_name", &MatchFixture::versionName},
        {"home_team_id", &MatchFixture::homeTeamId},
        {"home_team_name", &MatchFixture::homeTeamName},
        {"team_tour1_id", &MatchFixture::teamTour1Id},
        {"team_tour2_id", &MatchFixture::teamTour2Id},
        {"team1_name", &MatchFixture::team1Name},
        {"team2_name", &MatchFixture::team2Name},
        {"batting_team_tour_id", &MatchFixture::battingTeamTourId},
        {"umpire1", &MatchFixture::umpire1},
        {"umpire2", &MatchFixture::umpire2},
        {"third_umpire", &MatchFixture::thirdUmpire},
        {"reserve_umpire", &MatchFixture::reserveUmpire},
        {"match_referee", &MatchFixture::matchReferee},
        {"scorer1", &MatchFixture::scorer1},
        {"scorer2", &MatchFixture::scorer2},
        {"day_night", &MatchFixture::dayNight},
        {"toss_won_by", &MatchFixture::tossWonBy},
        {"toss_decision", &MatchFixture::tossDecision},
        {"max_overs", &MatchFixture::maxOvers},
        {"balls_per_over", &MatchFixture::ballsPerOver},
        {"noof_player_tobat", &MatchFixture::noOfPlayerToBat},
        {"noof_player_tofield", &MatchFixture::noOfPlayerToField},
        {"team_tour1_point", &MatchFixture::teamTour1Point},
        {"team_tour2_point", &MatchFixture::teamTour2Point},
        {"winning_team_name", &MatchFixture::winningTeamName},
        {"man_ofthe_match", &MatchFixture::manOfTheMatch},
        {"result", &MatchFixture::result},
        {"team1_innings1_overs", &MatchFixture::team1Innings1Overs},
        {"team1_innings2_overs", &MatchFixture::team1Innings2Overs},
        {"team2_innings1_overs", &MatchFixture::team2Innings1Overs},
        {"team2_innings2_overs", &MatchFixture::team2Innings2Overs},
        {"team1_innings1_score", &MatchFixture::team1Innings1Score},
        {"team1_innings2_score", &MatchFixture::team1Innings2Score},
        {"team2_innings1_score", &MatchFixture::team2Innings1Score},
        {"team2_innings2_score", &MatchFixture::Team2Innings2Score},
        {"team1_innings1_wickets", &MatchFixture::Team1Innings1Wickets},
        {"team1_innings2_wickets", &MatchFixture::Team1Innings2Wickets},
        {"team2_innings1_wickets", &MatchFixture::Team2Innings1Wickets},
        {"team2_innings2_wickets", &MatchFixture::Team2Innings2Wickets},
        {"team1_captain_name", &MatchFixture::Team1CaptainName},
        {"team2_captain_name", &MatchFixture::Team2CaptainName},
        {"team1_wicket_keeper", &MatchFixture::Team1WicketKeeper},
        {"team2_wicket_keeper", &MatchFixture::Team2WicketKeeper},
        {"is_match_complete", &MatchFixture::IsMatchComplete},
        {"last_update", &MatchFixture::lastUpdate},
    },
    {
        {"tournament_name", &MatchFixture::tournament_name},
        {"ground_name", &MatchFixture::ground_name},
    }};

// Nothing is listed as stored, so this mapping serves only to read. Its names are the column names
// and aliases that getResentMatchFixtures selects: "sides" there becomes RecentMatch::match here.
const Table<RecentMatch> recentMatches{fixtures.name(),
                                       {},
                                       {
                                           {"name", &RecentMatch::name},
                                           {"sides", &RecentMatch::match},
                                           {"start_date", &RecentMatch::start_date},
                                           {"end_date", &RecentMatch::end_date},
                                           {"version_name", &RecentMatch::version_name},
                                       }};

// These are inner joins, so a fixture whose edition or tournament row is gone drops out of every
// query built on this. Each piece ends in a space because the next is appended directly.
const QString fromFixtures =
    u"FROM matchfixtures fixture "
    "JOIN tournamentcalender edition ON edition.id = fixture.tournament_calendar_id "
    "JOIN tournamentmaster tournament ON tournament.id = edition.tournament_id "_s;
// Kept apart from fromFixtures so that a query can leave the ground out, or put LEFT before it to
// keep fixtures that have none.
const QString joinGround = u"JOIN groundmaster ground ON ground.id = fixture.ground_id "_s;
// Built from the two strings above, which must stay defined before it: constants in one source
// file are initialised in the order in which they are written.
const QString selectFixtures =
    u"SELECT fixture.*, tournament.name AS tournament_name, ground.name AS ground_name "_s +
    fromFixtures + joinGround;

/// Whether a side has a second player in its list, counted as opening the match counts them.
QString listsTwo(const QString& side)
{
    // OFFSET 1 skips the first player found, so EXISTS is true only if a second row follows: one
    // player gives false, two or eleven give true. The argument is a column name of the fixture,
    // put into the SQL as text, not a bound value.
    return u"EXISTS (SELECT 1 "_s + squad::FROM_PLAYERS +
           u"WHERE player.match_id = fixture.id AND player.team_tour_id = fixture.%1 "
           "LIMIT 1 OFFSET 1)"_s.arg(side);
}

// Leaves Unfit::damaged false, which tells a set-up that merely stopped early from a file that has
// lost rows.
std::optional<Unfit> unfinished(const QString& reason)
{
    return Unfit{.mark = u"Set-up not finished"_s, .reason = reason};
}

// The second argument is a clause without a capital or full stop, since it is set into a sentence:
// "a side is lost" would give "This match cannot be opened: a side is lost."
std::optional<Unfit> damaged(const QString& mark, const QString& what)
{
    return Unfit{.damaged = true,
                 .mark = mark,
                 .reason = u"This match cannot be opened: "_s + what + u"."_s};
}

/// A ball's row as the rules write it: every value there, and each in its range. NULL makes the
/// condition NULL, so it is asked whether the condition `IS 1`.
const QString wholeBall =
    u"ball.ball_no >= 1 AND ball.innings >= 1 AND ball.striker_batsman_id > 0 "
    "AND ball.nonstriker_batsman_id > 0 AND ball.striker_batsman_id <> ball.nonstriker_batsman_id "
    "AND ball.bowler_id > 0 AND ball.fielder_id >= 0 AND ball.chance_player >= 0 "
    "AND ball.striker_batsman_name <> '' AND ball.nonstriker_batsman_name <> '' "
    "AND ball.bowler_name <> '' AND (ball.fielder_id = 0) = (ball.fielder_name = '') "
    "AND ball.batting_team_name IS NOT NULL AND ball.bowling_team_name IS NOT NULL "
    // Whole overs, and then the one digit of the fair balls of the next.
    "AND ball.over_no GLOB '[0-9]*' AND (ball.over_no NOT GLOB '*[^0-9]*' "
    "OR (ball.over_no GLOB '*.[1-9]' "
    "AND substr(ball.over_no, 1, length(ball.over_no) - 2) NOT GLOB '*[^0-9]*')) "
    "AND ball.is_over_end IN (0, 1) AND ball.is_fow IN (0, 1) AND ball.is_fair_delivery IN (0, 1) "
    "AND ball.is_striker_change IN (0, 1) AND ball.is_overstepping IN (0, 1) "
    // A wide or a no-ball first, and byes or leg byes alone or after it.
    "AND ball.extra_type1 IN (0, %1, %2, %3, %4) AND ball.extra_type2 IN (0, %3, %4) "
    "AND (ball.extra_type2 = 0 OR ball.extra_type1 IN (%1, %2)) "
    "AND (ball.extra_type1 <> 0 OR ball.extra_type1_runs = 0) "
    "AND (ball.extra_type2 <> 0 OR ball.extra_type2_runs = 0) "
    // What the ball gave the side is what it gave the striker and its extras.
    "AND ball.striker_batsman_score BETWEEN 0 AND %5 "
    "AND ball.nonstriker_batsman_score BETWEEN 0 AND %5 "
    "AND ball.extra_type1_runs >= 0 AND ball.extra_type2_runs >= 0 "
    "AND ball.runs_conceded = "
    "ball.striker_batsman_score + ball.extra_type1_runs + ball.extra_type2_runs "
    "AND ball.short_runs >= 0 AND ball.total_score >= 0 "
    "AND ball.striker_batsman_ballfaced >= 0 AND ball.nonstriker_batsman_ballfaced >= 0 "
    "AND IFNULL(ball.shot_type, '') IN ('', 'Fours', 'Sixes', 'Others') "
    "AND ball.session >= 1 AND ball.day >= 1"_s.arg(OrbelConstants::EXTRA_WIDE_ID)
        .arg(OrbelConstants::EXTRA_NOBALL_ID)
        .arg(OrbelConstants::EXTRA_BYES_ID)
        .arg(OrbelConstants::EXTRA_LEGBYES_ID)
        .arg(delivery::Transaction::MOST_RUNS);

/// The players whom a ball, a card or the choices kept in an innings row name, each with the
/// side he is named for. Takes the match, five times.
const QString namedPlayers =
    u"SELECT DISTINCT team_id, team_against_id, striker_batsman_id, nonstriker_batsman_id, "
    "chance_player, bowler_id, fielder_id, NULL AS batsman_id, NULL AS batting_side, "
    "NULL AS card_bowler_id, NULL AS bowling_side FROM ballbyballdetail WHERE match_id = ? "
    "UNION ALL SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, batsman_id, team_id, NULL, NULL "
    "FROM matchbattingdetails WHERE match_id = ? "
    "UNION ALL SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, bowler_id, "
    "bowling_team_id FROM matchbowlingdetails WHERE match_id = ? "
    "UNION ALL SELECT team_id, team_against_id, striker_batsman_id, nonstriker_batsman_id, NULL, "
    "bowler_id, NULL, batsman1_id, team_id, NULL, NULL FROM matchinnings WHERE match_id = ? "
    "UNION ALL SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, batsman2_id, team_id, NULL, NULL "
    "FROM matchinnings WHERE match_id = ?"_s;

/// The last id of a kind of dismissal.
int lastOutKind()
{
    // Worked out once, on the first call, by trying ids upwards from 1 until one has no name. If 1
    // to 10 had names and 11 had none, the result would be 10. This relies on the ids having no
    // gap: a kind numbered beyond a gap would lie outside the range that whyNotWhole accepts.
    static const int last = [] {
        int id = 0;
        while (!delivery::Out::outTypeById(id + 1).isEmpty())
            ++id;
        return id;
    }();
    return last;
}

/// An innings's batting side, then its fielding side.
using Sides = std::pair<int, int>;

// Either side may bat, so both orders count. For a match of 7 and 9, the pairs (7, 9) and (9, 7)
// pass, while (7, 7) and (7, 8) do not.
bool areThe(const Sides& innings, const Sides& match)
{
    return innings == match || innings == Sides(match.second, match.first);
}

/// Each ball whole, numbered from 1 without a gap, and played by the match's sides, one of them
/// batting throughout its innings. Gives the sides of each innings with balls.
std::optional<Unfit> whyBallsDisagree(Connection& connection, int matchId, const Sides& match,
                                      QMap<int, Sides>& played)
{
    std::optional<Unfit> lack;
    // One grouped query gives a row for each innings. The IIF yields a number only for a ball that
    // is not whole, and min skips NULL, so "broken" is the lowest such ball, or NULL when there is
    // none. A ball without a number counts as 0 there. Equal min and max of a team id show that
    // the side did not change during the innings.
    connection.select(
        u"SELECT ball.innings, count(*) AS balls, min(ball.ball_no) AS first, "
        "max(ball.ball_no) AS last, min(ball.team_id) AS side, "
        "min(ball.team_against_id) AS against, min(ball.team_id) = max(ball.team_id) "
        "AND min(ball.team_against_id) = max(ball.team_against_id) AS oneSide, "
        "min(IIF(("_s +
            wholeBall +
            u") IS NOT 1, IFNULL(ball.ball_no, 0), NULL)) AS broken "
            "FROM ballbyballdetail ball WHERE ball.match_id = ? GROUP BY ball.innings"_s,
        {matchId}, [&](const Row& row) {
            const int innings = row[u"innings"_s].toInt();
            const Sides sides{row[u"side"_s].toInt(), row[u"against"_s].toInt()};
            played[innings] = sides;
            // Returning leaves only this row's call, not the select, so later innings still
            // arrive. Without this test they would overwrite the first fault.
            if (lack)
                return;
            // Tested before sides and numbering, since those comparisons mean little while a value
            // is damaged. The message names only what can be known: an innings of 0 or less, which
            // a missing value also reads as, gives no innings to name, and a ball number of 0 or
            // less gives no ball to name.
            if (const QVariant ball = row[u"broken"_s]; !ball.isNull()) {
                lack = damaged(
                    u"Ball damaged"_s,
                    innings <= 0 ? u"one of its balls is damaged"_s
                    : ball.toInt() <= 0
                        ? u"a ball of innings %1 is damaged"_s.arg(innings)
                        : u"ball %1 of innings %2 is damaged"_s.arg(ball.toInt()).arg(innings));
            } else if (!row[u"oneSide"_s].toBool() || !areThe(sides, match)) {
                lack = damaged(u"Side missing"_s,
                               u"the balls of innings %1 do not name its two sides"_s.arg(innings));
            } else if (row[u"first"_s].toInt() != 1 ||
                       row[u"last"_s].toInt() != row[u"balls"_s].toInt()) {
                // Balls 1, 2 and 4 give a first of 1 but a last of 4 against a count of 3. Balls 2
                // and 3 already fail on their first.
                lack = damaged(u"Balls missing"_s,
                               u"the file has lost balls of innings %1"_s.arg(innings));
            }
        });
    return lack;
}

/// A file of an earlier version has no innings rows; once a match has one, it has one for every
/// innings that was begun, and each agrees with the balls of its innings.
std::optional<Unfit> whyInningsDisagree(Connection& connection, int matchId, const Sides& match,
                                        const QMap<int, Sides>& played)
{
    QMap<int, Sides> rows;
    connection.select(
        u"SELECT innings, team_id, team_against_id FROM matchinnings WHERE match_id = ?"_s,
        {matchId}, [&rows](const Row& row) {
            rows[row[u"innings"_s].toInt()] = {row[u"team_id"_s].toInt(),
                                               row[u"team_against_id"_s].toInt()};
        });
    // Besides accepting a file that keeps no such rows, this return protects the next line, as
    // lastKey must not be asked of an empty map.
    if (rows.isEmpty())
        return {};
    // The later of the two ends is taken so that a row lost at the end shows too: with rows for
    // innings 1 and 2 but balls in innings 3, the loop runs to 3 and finds no row there.
    const int last = std::max(rows.lastKey(), played.isEmpty() ? 0 : played.lastKey());
    for (int innings = 1; innings <= last; ++innings) {
        const auto row = rows.constFind(innings);
        if (row == rows.cend()) {
            return damaged(u"Innings missing"_s,
                           u"the file has lost the row of its innings %1"_s.arg(innings));
        }
        // An innings without balls falls back on its own row and so agrees with itself, which lets
        // an innings that has begun but has no ball yet pass. Where there are balls, the order
        // must match as well: a row that has the batting and fielding sides swapped is refused,
        // although areThe accepts it.
        if (!areThe(*row, match) || played.value(innings, *row) != *row) {
            return damaged(
                u"Innings damaged"_s,
                u"the row of its innings %1 does not agree with its balls"_s.arg(innings));
        }
    }
    return {};
}

/// Everyone whom the match's rows name plays in it, for the side he is named for.
std::optional<Unfit> whyPlayersLost(Connection& connection, int matchId)
{
    // Keyed by player and side together, so a player listed for one side does not answer for a row
    // that names him for the other.
    QSet<std::pair<int, int>> squad;
    connection.select(u"SELECT player.id, player.team_tour_id "_s + squad::FROM_PLAYERS +
                          u"WHERE player.match_id = ?"_s,
                      {matchId}, [&squad](const Row& row) {
                          squad.insert({row[u"id"_s].toInt(), row[u"team_tour_id"_s].toInt()});
                      });
    QSet<int> lost;
    // The list holds the match id five times, once for each placeholder in namedPlayers. A SELECT
    // added to or taken from that union must change this count too.
    connection.select(namedPlayers, QVariantList(5, matchId), [&](const Row& row) {
        // A column that its part of the union leaves NULL reads as 0, so the test for 0 below
        // passes over it. That is how one row shape serves balls, cards and innings rows alike.
        const auto named = [&row](const char* player, const char* side) {
            return std::pair(row[QLatin1StringView(player)].toInt(),
                             row[QLatin1StringView(side)].toInt());
        };
        // A ball names no fielder, and nobody let off, with 0.
        for (const auto& place :
             {named("striker_batsman_id", "team_id"), named("nonstriker_batsman_id", "team_id"),
              named("chance_player", "team_id"), named("bowler_id", "team_against_id"),
              named("fielder_id", "team_against_id"), named("batsman_id", "batting_side"),
              named("card_bowler_id", "bowling_side")}) {
            // Only the id goes into the set, so a lost player named by forty balls and a card is
            // counted once in the message.
            if (place.first != 0 && !squad.contains(place))
                lost.insert(place.first);
        }
    });
    if (lost.isEmpty())
        return {};
    return damaged(
        u"Players missing"_s,
        u"the file no longer has %1 of the players whom its balls, cards and innings name"_s.arg(
            lost.size()));
}

/// Why the rows of a set-up match do not agree, if they do not, as a damaged file's rescue can
/// leave them: a side, a ball, an innings or a player is lost, or a ball or a dismissal is not
/// whole.
std::optional<Unfit> whyNotWhole(Connection& connection, int matchId, const Sides& match)
{
    std::optional<Unfit> lack;
    // Asked first because the later checks compare rows with these two ids, and agreement with a
    // side that is itself gone would prove nothing.
    connection.select(u"SELECT count(*) AS sides FROM teamtournament WHERE id IN (?, ?)"_s,
                      {match.first, match.second}, [&lack](const Row& row) {
                          if (row[u"sides"_s].toInt() != 2)
                              lack = damaged(u"Side missing"_s,
                                             u"the file has lost one of its sides"_s);
                      });
    // Filled by the check of the balls and read by the check of the innings rows, so those two
    // must run in this order. Each check below runs only while no fault has been found.
    QMap<int, Sides> played;
    if (!lack)
        lack = whyBallsDisagree(connection, matchId, match, played);
    if (!lack)
        lack = whyInningsDisagree(connection, matchId, match, played);
    if (!lack)
        lack = whyPlayersLost(connection, matchId);
    if (!lack) {
        // A NULL dismissal makes the BETWEEN yield NULL, and IS NOT 1 counts that as damaged along
        // with values out of range. A plain NOT BETWEEN would let NULL through. The value 0 is
        // within the range.
        connection.select(u"SELECT count(*) AS outs FROM matchbattingdetails "
                          "WHERE match_id = ? AND (dismissal_type BETWEEN 0 AND ?) IS NOT 1"_s,
                          {matchId, lastOutKind()}, [&lack](const Row& row) {
                              if (row[u"outs"_s].toInt() > 0)
                                  lack = damaged(u"Card damaged"_s,
                                                 u"a dismissal on its card is damaged"_s);
                          });
    }
    return lack;
}

// Ends in a space so that a further condition or an ORDER BY can follow it.
const QString ofEdition = u"WHERE tournament_calendar_id = ? "_s;
// The id settles ties, so fixtures that start at the same moment keep a fixed order.
const QString earliestFirst = u"ORDER BY fixture.start_date, fixture.id"_s;

} // namespace

QString MatchFixture::name() const
{
    // All three values are given in one call to arg, which fills the places in a single pass; in a
    // chain of calls, a team name that contained "%3" would itself be filled in.
    return u"%1 vs %2 - %3"_s.arg(team1Name, team2Name, localDay(startDate).toString());
}

MatchFixtureDao::MatchFixtureDao() : TableDao(fixtures) {}

std::optional<MatchFixture> MatchFixtureDao::getMatchFixtureById(int matchId) const
{
    return getItem(selectFixtures + u"WHERE fixture.id = ?"_s, matchId);
}

std::optional<MatchFixture> MatchFixtureDao::getMatchFixture(int calendarId) const
{
    // An edition may have several fixtures, and no order is given here because getItem is not
    // meant to pick among them.
    return getItem(selectFixtures + ofEdition, calendarId);
}

QList<MatchFixture> MatchFixtureDao::getMatchFixtures() const
{
    return getList(selectFixtures + u"ORDER BY fixture.last_update"_s);
}

MatchFixture MatchFixtureDao::getMatchFixtureByTourCal(int calendarId, const QDateTime& startDate,
                                                       int teamTour1Id, int teamTour2Id) const
{
    // The sides must be given in their stored order, as a fixture of 7 against 9 is not found by
    // asking for 9 against 7. If several fixtures fit, the lowest id wins.
    return getFirstOrEmpty(
        selectFixtures + ofEdition +
            u"AND fixture.start_date = ? AND team_tour1_id = ? AND team_tour2_id = ? "
            "ORDER BY fixture.id"_s,
        {calendarId, startDate, teamTour1Id, teamTour2Id});
}

QList<MatchFixture> MatchFixtureDao::getMatchFixturesByTourCal(int calendarId) const
{
    return getList(selectFixtures + ofEdition + earliestFirst, {calendarId});
}

RawRows MatchFixtureDao::getMatchFixtByTourID(int calendarId) const
{
    // In SQL, joining text to NULL gives NULL, so without IFNULL a ground that lacks a city or
    // country would lose its whole venue. Only the ground is joined here, so a fixture without one
    // is left out, while the edition's own row is not consulted.
    return executeRawQuery(
        u"SELECT fixture.id AS MatchId, team1_name || ' V/S ' || team2_name AS matchName, "
        "start_date AS startdate, result, version_name, "
        "ground.name || IFNULL(city, '') || IFNULL(country, '') AS venue "
        "FROM matchfixtures fixture "_s +
            joinGround + ofEdition + earliestFirst,
        {calendarId}, {u"startdate"_s});
}

QList<MatchFixture> MatchFixtureDao::getsearchResult(const QString& team1Pattern,
                                                     const QString& team2Pattern,
                                                     const QString& tournamentPattern) const
{
    // The patterns are bound as they come, so any wildcard must already be in them; one without a
    // wildcard has to match the whole name. The ground is not joined, so ground_name is not
    // selected for these records.
    return getList(
        u"SELECT fixture.*, tournament.name AS tournament_name "_s + fromFixtures +
            u"WHERE team1_name LIKE ? AND team2_name LIKE ? AND tournament.name LIKE ?"_s,
        {team1Pattern, team2Pattern, tournamentPattern});
}

QList<RecentMatch> MatchFixtureDao::getResentMatchFixtures() const
{
    QList<RecentMatch> matches;
    // Leaves out joinGround, so a match whose set-up stopped before its ground was chosen still
    // appears in the list, where whyNotSetUp can explain it.
    connection().select(
        u"SELECT fixture.id, tournament.name, fixture.start_date, fixture.end_date, "
        "version_name, team1_name || ' VS ' || team2_name AS sides "_s +
            fromFixtures + earliestFirst,
        {}, [&matches](const Row& row) { matches.append(recentMatches.read(row)); });
    return matches;
}

std::optional<Unfit> MatchFixtureDao::whyNotSetUp(int matchId) const
{
    // A set-up stores these in its later steps, so a match with balls had them all.
    std::optional<Unfit> lack = unfinished(
        u"This match cannot be opened: it is not stored, or its set-up stopped before the ground "
        "was chosen."_s);
    // Carried out of the query for whyNotWhole, which needs the two sides once the set-up proves
    // complete.
    Sides sides;
    // "LEFT " before joinGround turns it into a left join, so a fixture without a ground still
    // gives a row and can be told from one that is not stored. The toss must differ from 0 on its
    // own account, as an unset toss of 0 would otherwise equal a side id that is also unset.
    connection().select(
        u"SELECT ground.id IS NOT NULL AS grounded, fixture.toss_won_by <> 0 "
        "AND fixture.toss_won_by IN (fixture.team_tour1_id, fixture.team_tour2_id) AS tossed, "_s +
            listsTwo(u"team_tour1_id"_s) + u" AND "_s + listsTwo(u"team_tour2_id"_s) +
            u" AS manned, EXISTS (SELECT 1 FROM ballbyballdetail WHERE match_id = fixture.id) "
            "AS scored, fixture.team_tour1_id, fixture.team_tour2_id "_s +
            fromFixtures + u"LEFT "_s + joinGround + u"WHERE fixture.id = ?"_s,
        {matchId}, [&lack, &sides](const Row& row) {
            // Decides how each lack below is told: with balls present, the thing was there once
            // and has been lost; without them, the set-up never reached it.
            const bool scored = row[u"scored"_s].toBool();
            if (!row[u"grounded"_s].toBool()) {
                // Without balls nothing is assigned, and the refusal that lack began with stands.
                // The same one stands when the query finds no row at all.
                if (scored)
                    lack = damaged(u"Ground missing"_s, u"the file has lost its ground"_s);
            } else if (!row[u"tossed"_s].toBool()) {
                lack = scored ? damaged(u"Toss missing"_s, u"the file has lost its toss"_s)
                              : unfinished(u"This match cannot be opened: its set-up stopped "
                                           "before the toss."_s);
            } else if (!row[u"manned"_s].toBool()) {
                lack = scored ? damaged(u"Players missing"_s,
                                        u"the file has lost the players of a side"_s)
                              : unfinished(u"A match cannot be scored with fewer than two "
                                           "players on a side."_s);
            } else {
                // The only place that clears the first refusal, so a match goes on to whyNotWhole
                // only after it has passed all three tests.
                lack.reset();
            }
            sides = {row[u"team_tour1_id"_s].toInt(), row[u"team_tour2_id"_s].toInt()};
        });
    return lack ? lack : whyNotWhole(connection(), matchId, sides);
}

QList<MatchSummary> MatchFixtureDao::getMatchSummary(int matchId) const
{
    const auto batting = sibling<MatchBattingDao>();
    const auto bowling = sibling<MatchBowlingDao>();
    QList<MatchSummary> summaries;
    // The innings number of each ball returned selects the batting and bowling cards that go with
    // it, so the summaries follow the order that getInnings gives.
    for (const BallByBall& ball : sibling<BallByBallDao>().getInnings(matchId)) {
        summaries.append({batting.matchBattingForMatchSummary(matchId, ball.innings),
                          bowling.matchBowlingForMatchSummary(matchId, ball.innings), ball});
    }
    return summaries;
}

MatchFixture MatchFixtureDao::getLastMatchPlayed(int teamTourId) const
{
    // OFFSET 1 skips the side's latest match, so a side with fewer than two gets an empty record.
    // Latest means the highest id, not the latest start date. The plus sign before id leaves the
    // order unchanged but keeps SQLite from using an index on id for the sort. No table is joined,
    // so the tournament and ground names are not selected.
    return getFirstOrEmpty(
        u"SELECT * FROM matchfixtures WHERE team_tour1_id = ? OR team_tour2_id = ? "
        "ORDER BY +id DESC LIMIT 1 OFFSET 1"_s,
        {teamTourId, teamTourId});
}

MatchFixture MatchFixtureDao::processRow(const Row& row) const
{
    MatchFixture fixture = TableDao::processRow(row);
    // Goes over pointers so that the record itself is changed. Afterwards all four always hold a
    // value, so a fixture saved with unset overs does not compare equal to the same fixture read
    // back.
    for (auto* overs : {&fixture.team1Innings1Overs, &fixture.team1Innings2Overs,
                        &fixture.team2Innings1Overs, &fixture.team2Innings2Overs})
        *overs = overs->value_or(0);
    return fixture;
}

} // namespace store
