#include "store/match/MatchFixture.h"

#include "store/SqlDate.h"
#include "store/match/SquadSql.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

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

const Table<RecentMatch> recentMatches{fixtures.name(),
                                       {},
                                       {
                                           {"name", &RecentMatch::name},
                                           {"sides", &RecentMatch::match},
                                           {"start_date", &RecentMatch::start_date},
                                           {"end_date", &RecentMatch::end_date},
                                           {"version_name", &RecentMatch::version_name},
                                       }};

const QString fromFixtures =
    u"FROM matchfixtures fixture "
    "JOIN tournamentcalender edition ON edition.id = fixture.tournament_calendar_id "
    "JOIN tournamentmaster tournament ON tournament.id = edition.tournament_id "_s;
const QString joinGround = u"JOIN groundmaster ground ON ground.id = fixture.ground_id "_s;
const QString selectFixtures =
    u"SELECT fixture.*, tournament.name AS tournament_name, ground.name AS ground_name "_s +
    fromFixtures + joinGround;

/// Whether a side has a second player in its list, counted as opening the match counts them.
QString listsTwo(const QString& side)
{
    return u"EXISTS (SELECT 1 "_s + squad::FROM_PLAYERS +
           u"WHERE player.match_id = fixture.id AND player.team_tour_id = fixture.%1 "
           "LIMIT 1 OFFSET 1)"_s.arg(side);
}

const QString ofEdition = u"WHERE tournament_calendar_id = ? "_s;
const QString earliestFirst = u"ORDER BY fixture.start_date, fixture.id"_s;

} // namespace

QString MatchFixture::name() const
{
    return u"%1 vs %2 - %3"_s.arg(team1Name, team2Name, localDay(startDate).toString());
}

MatchFixtureDao::MatchFixtureDao() : TableDao(fixtures) {}

std::optional<MatchFixture> MatchFixtureDao::getMatchFixtureById(int matchId) const
{
    return getItem(selectFixtures + u"WHERE fixture.id = ?"_s, matchId);
}

std::optional<MatchFixture> MatchFixtureDao::getMatchFixture(int calendarId) const
{
    return getItem(selectFixtures + ofEdition, calendarId);
}

QList<MatchFixture> MatchFixtureDao::getMatchFixtures() const
{
    return getList(selectFixtures + u"ORDER BY fixture.last_update"_s);
}

MatchFixture MatchFixtureDao::getMatchFixtureByTourCal(int calendarId, const QDateTime& startDate,
                                                       int teamTour1Id, int teamTour2Id) const
{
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
    return getList(
        u"SELECT fixture.*, tournament.name AS tournament_name "_s + fromFixtures +
            u"WHERE team1_name LIKE ? AND team2_name LIKE ? AND tournament.name LIKE ?"_s,
        {team1Pattern, team2Pattern, tournamentPattern});
}

QList<RecentMatch> MatchFixtureDao::getResentMatchFixtures() const
{
    QList<RecentMatch> matches;
    connection().select(
        u"SELECT fixture.id, tournament.name, fixture.start_date, fixture.end_date, "
        "version_name, team1_name || ' VS ' || team2_name AS sides "_s +
            fromFixtures + earliestFirst,
        {}, [&matches](const Row& row) { matches.append(recentMatches.read(row)); });
    return matches;
}

std::optional<QString> MatchFixtureDao::whyNotSetUp(int matchId) const
{
    // A set-up stores these in its later steps.
    std::optional<QString> lack =
        u"This match cannot be opened: it is not stored, or its set-up stopped before the ground "
        "was chosen."_s;
    connection().select(
        u"SELECT ground.id IS NOT NULL AS grounded, fixture.toss_won_by <> 0 "
        "AND fixture.toss_won_by IN (fixture.team_tour1_id, fixture.team_tour2_id) AS tossed, "_s +
            listsTwo(u"team_tour1_id"_s) + u" AND "_s + listsTwo(u"team_tour2_id"_s) +
            u" AS manned "_s + fromFixtures + u"LEFT "_s + joinGround + u"WHERE fixture.id = ?"_s,
        {matchId}, [&lack](const Row& row) {
            if (!row[u"grounded"_s].toBool())
                return;
            if (!row[u"tossed"_s].toBool())
                lack = u"This match cannot be opened: its set-up stopped before the toss."_s;
            else if (!row[u"manned"_s].toBool())
                lack = u"A match cannot be scored with fewer than two players on a side."_s;
            else
                lack.reset();
        });
    return lack;
}

QList<MatchSummary> MatchFixtureDao::getMatchSummary(int matchId) const
{
    const auto batting = sibling<MatchBattingDao>();
    const auto bowling = sibling<MatchBowlingDao>();
    QList<MatchSummary> summaries;
    for (const BallByBall& ball : sibling<BallByBallDao>().getInnings(matchId)) {
        summaries.append({batting.matchBattingForMatchSummary(matchId, ball.innings),
                          bowling.matchBowlingForMatchSummary(matchId, ball.innings), ball});
    }
    return summaries;
}

MatchFixture MatchFixtureDao::getLastMatchPlayed(int teamTourId) const
{
    return getFirstOrEmpty(
        u"SELECT * FROM matchfixtures WHERE team_tour1_id = ? OR team_tour2_id = ? "
        "ORDER BY +id DESC LIMIT 1 OFFSET 1"_s,
        {teamTourId, teamTourId});
}

MatchFixture MatchFixtureDao::processRow(const Row& row) const
{
    MatchFixture fixture = TableDao::processRow(row);
    for (auto* overs : {&fixture.team1Innings1Overs, &fixture.team1Innings2Overs,
                        &fixture.team2Innings1Overs, &fixture.team2Innings2Overs})
        *overs = overs->value_or(0);
    return fixture;
}

} // namespace store
