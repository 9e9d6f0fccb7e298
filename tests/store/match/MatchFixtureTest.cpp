/*
 * Checks how stored fixtures are listed, looked up and searched, and which of these reads need a
 * ground or an edition. The test class stores one tournament, one edition and one ground, and the
 * tests hang their matches on them through add().
 */
#include "store/match/MatchFixture.h"

#include "store/QueryTest.h"
#include "store/competition/Ground.h"
#include "store/competition/Tournament.h"
#include "store/competition/TournamentCalender.h"

namespace store {
namespace {

class Fixtures : public QueryTest {
protected:
    MatchFixture add(const QString& team1, const QDateTime& start, int groundId)
    {
        // Moves time on so that fixtures added one after another differ in lastUpdate.
        clock.advance(1);
        return saved(fixtures, MatchFixture{.tournamentCalendarId = edition,
                                            .startDate = start,
                                            .endDate = start.addDays(1),
                                            .groundId = groundId,
                                            .versionName = MatchFixture::MATCH_VERSION_SHORT,
                                            .teamTour1Id = 11,
                                            .teamTour2Id = 12,
                                            .team1Name = team1,
                                            .team2Name = "B",
                                            .lastUpdate = platform::now()});
    }

    MatchFixtureManager fixtures;
    // Members are initialised in order of declaration. The edition needs the id of the cup, so it
    // has to stay below it.
    const int cup = saved(TournamentDao(), Tournament{.name = "Cup"}).id;
    const int edition = saved(TournamentCalendarDao(), TournamentCalender{.tournamentId = cup}).id;
    const int oval = saved(GroundDao(), Ground{.name = "Oval", .country = "NZ"}).id;
};

TEST_F(Fixtures, AreListedAtOnceButFoundOnlyWithAGround)
{
    // With ground 0 the recent list shows the fixture, while both lookups find nothing: one
    // returns an empty optional, the other a fixture with id 0.
    MatchFixture fixture = add("A", day(2005, 1, 1), 0);
    const RecentMatch line{fixture.id,        "Cup",           "A VS B",
                           fixture.startDate, fixture.endDate, "Shorter Version"};
    EXPECT_EQ(fixtures.getResentMatchFixtures(), QList{line});
    EXPECT_FALSE(fixtures.getMatchFixtureById(fixture.id));
    EXPECT_EQ(fixtures.getMatchFixtureByTourCal(edition, fixture.startDate, 11, 12).id, 0);

    fixture.groundId = oval;
    fixtures.saveOrUpdate(fixture);
    const MatchFixture found = fixtures.getMatchFixtureById(fixture.id).value();
    EXPECT_EQ(found.name(), "A vs B - Sat Jan 1 2005");
    EXPECT_EQ(found.tournament_name, "Cup");
    EXPECT_EQ(found.ground_name, "Oval");
    EXPECT_EQ(found.team2Innings2Overs, 0.0);
    EXPECT_EQ(fixtures.getMatchFixture(edition), found);
    EXPECT_EQ(fixtures.getMatchFixtureByTourCal(edition, fixture.startDate, 11, 12), found);
    // The start must match to the millisecond, and the sides must be given in their stored order,
    // 11 then 12.
    EXPECT_EQ(fixtures.getMatchFixtureByTourCal(edition, fixture.startDate.addMSecs(1), 11, 12).id,
              0);
    EXPECT_EQ(fixtures.getMatchFixtureByTourCal(edition, fixture.startDate, 12, 11).id, 0);

    // The fixture row itself stays, but neither read returns it without its edition.
    database.query("DELETE FROM tournamentcalender");
    EXPECT_TRUE(fixtures.getResentMatchFixtures().isEmpty());
    EXPECT_FALSE(fixtures.getMatchFixtureById(fixture.id));
}

TEST_F(Fixtures, AreListedAndSearched)
{
    add("Otago", day(2026, 3, 5), oval);
    add("Kent", day(2026, 3, 3), oval);
    add("Oxford", day(2026, 3, 4), 0);

    // Sorted by start date: 3, 4 and 5 March. Oxford (id 3) has no ground and is still included,
    // unlike in the next two lists.
    EXPECT_EQ(each(fixtures.getResentMatchFixtures(), &RecentMatch::id), "2, 3, 1");
    EXPECT_EQ(each(fixtures.getMatchFixtures(), &MatchFixture::id), "1, 2");
    EXPECT_EQ(each(fixtures.getMatchFixturesByTourCal(edition), &MatchFixture::id), "2, 1");
    // Two fixtures with a ground share the edition, so there is no single one to return.
    EXPECT_FALSE(fixtures.getMatchFixture(edition));
    EXPECT_EQ(
        each(fixtures.getMatchFixturesByTournament(edition), {"MatchId", "matchName", "venue"}),
        "2 Kent V/S B OvalNZ, 1 Otago V/S B OvalNZ");
    EXPECT_EQ(fixtures.getMatchFixturesByTournament(edition).value(0).value("startdate"),
              QVariant(day(2026, 3, 3)));
    // The arguments are LIKE patterns, matched without regard to case: "o%" finds Otago and
    // Oxford, "b" finds B and "%up" finds Cup. Oxford shows that the search needs no ground.
    EXPECT_EQ(each(fixtures.getsearchResult("o%", "b", "%up"), &MatchFixture::team1Name),
              "Otago, Oxford");
    EXPECT_TRUE(fixtures.getsearchResult("%", "%", "Shield").isEmpty());
    EXPECT_EQ(fixtures.getLastMatchPlayed(12).team1Name, "Kent");
    EXPECT_EQ(fixtures.getLastMatchPlayed(13).id, 0);
}

} // namespace
} // namespace store
