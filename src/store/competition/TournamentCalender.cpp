/*
 * Reads the editions of tournaments, each together with its tournament's name. The queries extend
 * one shared SELECT, and day or year limits are turned into half-open ranges of local time before
 * they are bound.
 */
#include "store/competition/TournamentCalender.h"

#include "platform/Clock.h"
#include "store/SqlDate.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

// The second list holds what is read but not written: tournament_name is an alias made by the join
// below, not a column of tournamentcalender.
const Table<TournamentCalender> editions{
    "tournamentcalender",
    {
        {"tournament_id", &TournamentCalender::tournamentId},
        {"start_date", &TournamentCalender::startDate},
        {"end_date", &TournamentCalender::endDate},
        {"match_fixture_id", &TournamentCalender::matchFixtureID},
        {"winning_team_id", &TournamentCalender::winningTeamID},
        {"losing_team_id", &TournamentCalender::losingTeamID},
        {"manofthe_series_id", &TournamentCalender::manOfTheSeriesID},
        {"status", &TournamentCalender::status},
        {"last_update", &TournamentCalender::lastUpdate},
    },
    {
        {"tournament_name", &TournamentCalender::tournamentName},
    }};

// Only the name is taken from the tournament, so its id, status and last_update cannot be mistaken
// for the edition's. The trailing space lets callers append WHERE or ORDER BY directly.
const QString selectEditions =
    u"SELECT edition.*, tournament.name AS tournament_name FROM tournamentcalender edition "
    "JOIN tournamentmaster tournament ON tournament.id = edition.tournament_id "_s;

/// The start of the moment's day, and of the day after.
QVariantList dayBounds(const QDateTime& moment)
{
    // For 5 April at 15:30 this gives midnight of 5 April and of 6 April. Stepping by a calendar
    // day rather than 24 hours stays right when the clocks change.
    const QDate day = localDay(moment);
    return {day.startOfDay(), day.addDays(1).startOfDay()};
}

} // namespace

QString TournamentCalender::name() const
{
    // All three values go in with one call, so a tournament name that itself contains "%2" is left
    // intact.
    return u"%1 [ %2 - %3]"_s.arg(tournamentName, localDay(startDate).toString(),
                                  localDay(endDate).toString());
}

TournamentCalendarDao::TournamentCalendarDao() : TableDao(editions) {}

TournamentCalender TournamentCalendarDao::getTournamentCal(int id) const
{
    return getFirstOrEmpty(selectEditions + u"WHERE edition.id = ?"_s, {id});
}

QList<TournamentCalender> TournamentCalendarDao::getTournamentCals() const
{
    // The id must be qualified because both joined tables have one.
    return getList(selectEditions + u"ORDER BY start_date, edition.id"_s);
}

RawRows TournamentCalendarDao::getTournamentYrs() const
{
    RawRows years;
    // Editions arrive by start date, so the years come out in ascending order. Starts in 2024,
    // 2025 and 2025 give two entries, and an edition without a valid start gives none.
    for (const TournamentCalender& edition : getTournamentCals()) {
        const QVariantMap year{{u"TournYear"_s, localDay(edition.startDate).toString(u"yyyy")}};
        if (edition.startDate.isValid() && !years.contains(year))
            years.append(year);
    }
    return years;
}

TournamentCalender TournamentCalendarDao::getLatestTournamentCal(int tournamentId) const
{
    // During 2026 the range runs from 1 January 2026 up to, but not including, 1 January 2027, so
    // an edition still to come this year also counts.
    const QDate newYear(localDay(platform::now()).year(), 1, 1);
    return getFirstOrEmpty(selectEditions +
                               u"WHERE tournament_id = ? AND start_date >= ? AND start_date < ? "
                               "ORDER BY start_date DESC"_s,
                           {tournamentId, newYear.startOfDay(), newYear.addYears(1).startOfDay()});
}

TournamentCalender TournamentCalendarDao::getTournamentCalByTour(int tournamentId,
                                                                 const QDateTime& startDate,
                                                                 const QDateTime& endDate) const
{
    // The five values follow the placeholders: the tournament, the two bounds of the start day,
    // then the two of the end day.
    return getFirstOrEmpty(selectEditions +
                               u"WHERE tournament_id = ? AND start_date >= ? AND start_date < ? "
                               "AND end_date >= ? AND end_date < ? ORDER BY start_date DESC"_s,
                           QVariantList{tournamentId} + dayBounds(startDate) + dayBounds(endDate));
}

} // namespace store
