/*
 * Stores small sets of competition records through their managers and DAOs, then checks what the
 * look-ups return and in which order. Rows are often saved out of the expected order, so that a
 * list in order of insertion would fail. Expected ids count from 1 in order of saving, so adding
 * or moving a save shifts the numbers further down that test. What depends on the present, such as
 * the latest edition, is steered by a fixed clock, and a second one is set up within a test to
 * move on to another date.
 */
#include "store/QueryTest.h"
#include "store/competition/Association.h"
#include "store/competition/CalendarPhase.h"
#include "store/competition/Division.h"
#include "store/competition/Ground.h"
#include "store/competition/Group.h"
#include "store/competition/GroupCategory.h"
#include "store/competition/Team.h"
#include "store/competition/TeamTournament.h"
#include "store/competition/Tournament.h"
#include "store/competition/TournamentCalender.h"
#include "store/competition/Zone.h"

#include <QScopeGuard>

#include <ctime>

namespace store {
namespace {

class Competition : public QueryTest {
protected:
    int addEdition(int tournamentId, const QDateTime& start, const QDateTime& end)
    {
        return saved(editions, TournamentCalender{.tournamentId = tournamentId,
                                                  .startDate = start,
                                                  .endDate = end})
            .id;
    }

    TournamentCalendarManager editions;
    // Saved while the fixture is built, after the base class has set up its members. Each test
    // here thus starts with one tournament, which is why "Cup" turns up in lists where the test
    // itself did not save it.
    const int cup = saved(TournamentManager(), Tournament{.name = "Cup"}).id;
};

/// Moves the process to another time zone until the result goes out of scope.
auto travelTo(const char* zone)
{
    // A null result means that TZ was not set, which differs from set but empty; the guard below
    // needs this to choose between unsetting and restoring.
    const QByteArray home = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();
    // The caller must keep the result in a variable, since dropping it would switch back at once.
    // The old value is captured by copy because the local is gone by the time the guard runs.
    return qScopeGuard([home] {
        home.isNull() ? qunsetenv("TZ") : qputenv("TZ", home);
        tzset();
    });
}

TEST_F(Competition, ListsByName)
{
    for (const char* name : {"B", "A"}) {
        saved(TournamentManager(), Tournament{.name = name});
        saved(TeamManager(), Team{.name = name});
        saved(GroundManager(), Ground{.name = name});
        saved(ZoneManager(), Zone{.name = name});
        saved(AssociationManager(), Association{.name = name});
    }
    EXPECT_EQ(each(TournamentManager().getTournaments(), &Tournament::name), "A, B, Cup");
    EXPECT_EQ(each(TeamManager().getTeams(), &Team::name), "A, B");
    EXPECT_EQ(each(GroundManager().getGrounds(), &Ground::name), "A, B");
    EXPECT_EQ(each(ZoneManager().getZones(), &Zone::name), "A, B");
    EXPECT_EQ(each(AssociationManager().getAssociations(), &Association::name), "A, B");

    EXPECT_EQ(TournamentManager().getTournament(cup).value().name, "Cup");
    // B was saved first, so A has id 2, and id 3 does not exist.
    EXPECT_EQ(GroundManager().getGround(2).value().name, "A");
    EXPECT_FALSE(TeamManager().getTeam(3));
}

TEST_F(Competition, ListsByTimeOfWriting)
{
    // B and A share a time, so the lists below also settle a tie: C is the oldest and comes first,
    // then A before B, although B was saved first.
    for (const auto& [name, time] : {std::pair{"B", later}, {"C", earlier}, {"A", later}}) {
        saved(GroupManager(), Group{.name = name, .lastUpdate = time});
        saved(GroupCategoryDao(), GroupCategory{.name = name, .lastUpdate = time});
        saved(DivisionManager(), Division{.name = name, .phaseID = 7, .lastUpdate = time});
    }
    EXPECT_EQ(each(GroupManager().getGroups(), &Group::name), "C, A, B");
    EXPECT_EQ(each(GroupCategoryDao().getGroupCategories(), &GroupCategory::name), "C, A, B");
    EXPECT_EQ(each(DivisionManager().getDivisions(), &Division::name), "C, A, B");
    // Within one phase the order differs from the full list: the two later divisions come before
    // C.
    EXPECT_EQ(each(DivisionManager().getDivisionsByCalPhaseID(7), &Division::name), "A, B, C");
    EXPECT_TRUE(DivisionManager().getDivisionsByCalPhaseID(8).isEmpty());
    EXPECT_EQ(DivisionManager().getDivision(2).value().name, "C");

    CalendarPhaseManager phases;
    saved(phases, CalendarPhase{.calendarID = 4, .lastUpdate = earlier});
    saved(phases, CalendarPhase{.calendarID = 4, .lastUpdate = later});
    saved(phases, CalendarPhase{.calendarID = 5});
    // Phase 3 was given no time and is expected ahead of the dated ones. Narrowed to one calendar,
    // the later phase 2 comes before phase 1.
    EXPECT_EQ(each(phases.getCalendarPhases(), &CalendarPhase::id), "3, 1, 2");
    EXPECT_EQ(each(phases.getCalendarPhasesByTourCal(4), &CalendarPhase::id), "2, 1");
    EXPECT_EQ(phases.getCalendarPhase(3).value().calendarID, 5);
}

TEST_F(Competition, FindsATeamByItsExactAndUnsharedName)
{
    TeamManager teams;
    const int id = saved(teams, Team{.name = "St John's"}).id;
    EXPECT_EQ(teams.getTeamByName("St John's").value().id, id);
    EXPECT_FALSE(teams.getTeamByName("st john's"));
    saved(teams, Team{.name = "St John's"});
    // With two teams of the same name the look-up returns nothing rather than picking one of them.
    EXPECT_FALSE(teams.getTeamByName("St John's"));
}

TEST_F(Competition, FindsASideByEditionThenTeam)
{
    TeamTournamentManager sides;
    const auto side =
        saved(sides, TeamTournament{.teamId = 3, .calendarId = 8, .lastUpdate = later});
    saved(sides, TeamTournament{.teamId = 4, .calendarId = 8, .lastUpdate = earlier});
    EXPECT_EQ(sides.getTeamTourByTeamTourCal(8, 3), side);
    // The edition goes first and the team second. Both are plain integers, so the compiler accepts
    // them swapped; the look-up then finds nothing and returns a record with id 0.
    EXPECT_EQ(sides.getTeamTourByTeamTourCal(3, 8).id, 0);
    EXPECT_EQ(sides.getTeamTournament(side.id), side);
    EXPECT_EQ(each(sides.getTeamTournaments(), &TeamTournament::teamId), "4, 3");
}

TEST_F(Competition, MakesEachDefaultRowOnce)
{
    // Differs from the wanted name only in case. It must not be taken for the default, so the real
    // one is created as a new row with id 2.
    saved(ZoneManager(), Zone{.name = "Default"});
    const Zone zone{.id = 2,
                    .name = "DEFAULT",
                    .description = "DEFAULT ZONE",
                    .status = "InActive",
                    .lastUpdate = platform::now()};
    // The first pass creates the rows and the second must find them again; a duplicate would come
    // back with a higher id.
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(ZoneManager().getDefaultZone(), zone);
        EXPECT_EQ(AssociationManager().getDefaultAssociation().id, 1);
        EXPECT_EQ(GroupManager().getDefautGroup().id, 1);
    }
    EXPECT_EQ(AssociationManager().getAssociation(1).value().name, "DEFAULT");
    const Group group = GroupManager().getGroup(1).value();
    EXPECT_EQ(group.description, "DEFAULT GROUP");
    // The default group brings its own category, reached here through the id stored in the group.
    EXPECT_EQ(GroupCategoryDao().getGroupCategory(group.groupCategoryId).value().description,
              "DEFAULT CATEGORY");
}

TEST_F(Competition, ReadsEditionsWithTheirTournament)
{
    const int april = addEdition(cup, day(2026, 4, 5), day(2026, 4, 12));
    // Tournament 99 does not exist. The edition is stored, but the look-ups below leave it out,
    // and its year 2024 with it.
    const int orphan = addEdition(99, day(2024, 1, 9), day(2024, 2, 1));
    addEdition(cup, day(2025, 4, 5), day(2026, 1, 12));
    EXPECT_EQ(editions.getTournamentCal(april).name(), "Cup [ Sun Apr 5 2026 - Sun Apr 12 2026]");
    EXPECT_EQ(editions.getTournamentCal(orphan).id, 0);

    addEdition(cup, day(2026, 2, 5), day(2026, 2, 12));
    EXPECT_EQ(each(editions.getTournamentCals(), &TournamentCalender::id), "3, 4, 1");
    // Edition 3 runs from April 2025 to January 2026, so 2025 can only come from its start.
    EXPECT_EQ(each(editions.getTournamentYrs(), {"TournYear"}), "2025, 2026");
    // Edition 4 was saved last, yet the one from April wins because it starts later than February.
    EXPECT_EQ(editions.getLatestTournamentCal(cup).id, april);

    // In 2027 no stored edition belongs to the current year, so even the most recent one is not
    // returned.
    const platform::FixedClock nextYear(day(2027, 1, 5));
    EXPECT_EQ(editions.getLatestTournamentCal(cup).id, 0);
}

TEST_F(Competition, ComparesYearsAndDaysInLocalTime)
{
    // Auckland, Kolkata and Los Angeles, spelt so that no zone files are needed.
    for (const char* zone : {"NZDT-13", "IST-5:30", "PST8"}) {
        SCOPED_TRACE(zone);
        // Has to come before the dates below are built, as they are taken as local time in the
        // zone then in force. The guard lasts for one pass of the loop.
        const auto journey = travelTo(zone);
        // Editions of the previous zone would otherwise compete with the new ones for the same
        // days and years.
        database.query("DELETE FROM tournamentcalender");
        // Midnight in the zone 13 hours ahead is still 11:00 on 31 December 2025 in UTC, so a year
        // taken from UTC would be 2025.
        const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
        const QDateTime end(QDate(2026, 1, 9), QTime(23, 59));
        const int id = addEdition(cup, start, end);
        addEdition(cup, QDateTime(QDate(2027, 1, 1), QTime(0, 0)), {});

        // Eight hours behind UTC, this moment is already 07:30 on 1 January 2027 there. Comparing
        // in UTC would pick the 2027 edition instead.
        const platform::FixedClock newYearsEve(QDateTime(QDate(2026, 12, 31), QTime(23, 30)));
        EXPECT_EQ(editions.getLatestTournamentCal(cup).id, id);
        EXPECT_EQ(each(editions.getTournamentYrs(), {"TournYear"}), "2026, 2027");
        EXPECT_EQ(editions.getTournamentCal(id).name(), "Cup [ Thu Jan 1 2026 - Fri Jan 9 2026]");
        // Only the days have to agree: the start moves to 23:59:59 on 1 January and the end to
        // 00:05:40 on 9 January, both still the same day.
        EXPECT_EQ(
            editions.getTournamentCalByTour(cup, start.addSecs(86'399), end.addSecs(-86'000)).id,
            id);
        // One minute past 23:59 is already 10 January, and one second before the start is still 31
        // December, so neither matches.
        EXPECT_EQ(editions.getTournamentCalByTour(cup, start, end.addSecs(60)).id, 0);
        EXPECT_EQ(editions.getTournamentCalByTour(cup, start.addSecs(-1), end).id, 0);
    }
}

} // namespace
} // namespace store
