/*
 * Follows players from person to category, to a place in a squad, to a listing in a match, and
 * checks which of these links the queries go through. The constructor enlists five people in an
 * order that matches neither their names nor their batting positions, so sorting by name, position
 * or time gives different lists. Some calls take the id of the person, others that of the squad
 * place or the listing.
 */
#include "store/QueryTest.h"
#include "store/match/MatchBatting.h"
#include "store/match/MatchFixture.h"
#include "store/people/MatchPlayer.h"
#include "store/people/Person.h"
#include "store/people/PersonCategoryInfo.h"
#include "store/people/PlayerDTO.h"
#include "store/people/TeamTournamentPlayer.h"
#include "store/reference/PersonCategory.h"

namespace store {
namespace {

// The last test relies on this being the id of the first fixture saved.
constexpr int match = 1;
constexpr int home = 21;
constexpr int away = 22;

/// A home side of Ann, Bea, Cat and the substitute Dot, against Zoe. No two links of a player's
/// chain have the same id, so that a query which confuses them finds nobody.
class People : public QueryTest {
protected:
    People()
    {
        // SQLite continues AUTOINCREMENT ids from these values, so squad places start at 101 and
        // listings at 201, while people start at 1. This has to run before the first enlist().
        database.query("INSERT INTO sqlite_sequence VALUES ('teamtourplayerinfo', 100), "
                       "('matchplayers', 200)");
        cat = enlist("Cat", home, 3);
        ann = enlist("Ann", home, 1);
        enlist("Dot", home, 4, true);
        bea = enlist("Bea", home, 2);
        enlist("Zoe", away, 1);
    }

    // Builds the whole chain for one player, passing on ids as they are assigned. The listing's
    // playerId is the squad place, not the person. Advancing the clock gives the players distinct
    // update times to sort by.
    MatchPlayer enlist(const QString& name, int side, int order, bool isSubstitute = false)
    {
        clock.advance(1);
        const QDateTime now = platform::now();
        const int person =
            saved(persons, Person{.fullName = name + " Lee", .displayName = name}).id;
        saved(categories,
              PersonCategoryInfo{.personID = person,
                                 .personCategoryID = PersonCategory::PERSON_CATEGORY_PLAYER_ID,
                                 .lastUpdate = now});
        const int member = saved(members, TeamTournamentPlayer{.personId = person,
                                                               .teamTournamentId = side,
                                                               .lastUpdate = now})
                               .id;
        return saved(players, MatchPlayer{.matchId = match,
                                          .teamTourId = side,
                                          .playerId = member,
                                          .battingOrder = order,
                                          .battingStyle = "LHB",
                                          .bowlingStyle = "RAB",
                                          .isSubstitute = isSubstitute,
                                          .lastUpdate = now,
                                          .playerName = name});
    }

    void listAgain(MatchPlayer player, int otherMatch)
    {
        player.matchId = otherMatch;
        // The copy still carries the id of the first listing, but create stores a new row beside
        // it.
        players.create(player);
    }

    int personId(const QString& name) const
    {
        // A shared name yields an empty optional, on which value() throws.
        return persons.getPersonByDisplayName(name).value().id;
    }

    static QString names(const QList<MatchPlayer>& list)
    {
        return each(list, &MatchPlayer::playerName);
    }
    static QString names(const QList<Person>& list) { return each(list, &Person::displayName); }

    static QString sortedNames(QList<PlayerDTO> list)
    {
        std::ranges::sort(list, {}, &PlayerDTO::name);
        return each(list, &PlayerDTO::name);
    }

    PersonManager persons;
    PersonCategoryInfoManager categories;
    TeamTournamentPlayerManager members;
    MatchPlayerManager players;
    PlayerManager pickLists;
    MatchPlayer ann, bea, cat;
};

TEST_F(People, AreFoundByNameUnlessItIsShared)
{
    EXPECT_EQ(names(persons.getPersons()), "Ann, Bea, Cat, Dot, Zoe");
    EXPECT_EQ(persons.getPerson(personId("Bea")).value().fullName, "Bea Lee");
    saved(persons, Person{.displayName = "Bea"});
    EXPECT_FALSE(persons.getPersonByDisplayName("Bea"));
}

TEST_F(People, HoldCategoriesAndPlacesInSquads)
{
    const int zoe = personId("Zoe");
    const auto umpire = saved(categories, PersonCategoryInfo{.personID = zoe,
                                                             .personCategoryID = 2,
                                                             .status = "InActive",
                                                             .lastUpdate = earlier});
    EXPECT_EQ(persons.getPersonByType("Umpire"), QList{persons.getPerson(zoe).value()});
    EXPECT_TRUE(persons.getPersonByType("Groundsman").isEmpty());
    EXPECT_EQ(categories.getPersonCategoryInfoByPersonCategory(zoe, 2), umpire);
    EXPECT_EQ(categories.getPersonCategoryInfoByPersonCategory(zoe, 3).id, 0);
    EXPECT_EQ(categories.getPersonCategoryInfo(umpire.id), umpire);
    // Newest update first: row 6 was saved last but is dated earlier, so it ends the list.
    EXPECT_EQ(each(categories.getPersonCategoryInfos(), &PersonCategoryInfo::id),
              "5, 4, 3, 2, 1, 6");

    EXPECT_EQ(members.getTeamTourPlayerByPersonTeamTour(personId("Ann"), home),
              members.getTeamTourPlayer(ann.playerId));
    EXPECT_EQ(members.getTeamTourPlayerByPersonTeamTour(zoe, home).id, 0);
    EXPECT_EQ(each(members.getTeamTourPlayers(), &TeamTournamentPlayer::personId), "5, 4, 3, 2, 1");
}

TEST_F(People, AreReadWithTheirNamesAsPlayersOfAMatch)
{
    listAgain(ann, 2);
    EXPECT_EQ(names(players.getPlayers(match, home)), "Ann, Bea, Cat, Dot");
    // Newest update first, which reverses the order of enlisting.
    EXPECT_EQ(names(players.getMatchPlayersByMatch(match)), "Zoe, Bea, Dot, Ann, Cat");
    EXPECT_EQ(names(players.getMatchPlayers()), "Zoe, Bea, Dot, Ann, Ann, Cat");
    EXPECT_EQ(names(players.getTopTwoBatsman(match, home)), "Ann, Bea");
    // Picks from the bottom of the order, 3 then 2. Dot at 4 is a substitute and is passed over.
    EXPECT_EQ(names(players.getTopTwoBowler(match, home)), "Cat, Bea");
    EXPECT_EQ(players.getMatchPlayer(bea.id), bea);
    EXPECT_EQ(players.getMatchPlayerByPlayerTeamTour(match, ann.playerId, home), ann);
    EXPECT_EQ(players.getMatchPlayerByMatch(match, home, ann.playerId), ann);

    // The listing itself stays, but it is read together with its person, so the read now comes
    // back with id 0.
    database.query("DELETE FROM person WHERE id = ?", {personId("Bea")});
    EXPECT_EQ(players.getMatchPlayer(bea.id).id, 0);
}

TEST_F(People, AreReorderedAndRemovedWithinOneSideOfOneMatch)
{
    listAgain(cat, 2);
    // Positions are not renumbered: Bea now shares 1 with Ann, and Cat's 9 sorts after Dot's 4.
    players.updateBattingOrder(1, match, home, bea.playerId);
    players.updateBattingOrder(9, match, home, cat.playerId);
    EXPECT_EQ(names(players.getPlayers(match, home)), "Ann, Bea, Dot, Cat");

    players.deleteMatchPlayers(match, home);
    EXPECT_EQ(names(players.getMatchPlayers()), "Zoe, Cat");
    // Cat's listing in match 2 keeps position 3, as both the reordering and the deletion are
    // limited to match 1.
    EXPECT_EQ(players.getPlayers(2, home).value(0).battingOrder, 3);
}

TEST_F(People, WaitToBatUntilTheyHaveABattingRow)
{
    EXPECT_EQ(players.getMatchPlayerBatsman(match, home).id, 0);
    // Batting rows refer to the listing (ann.id), not to the person. Bea's row belongs to match 2,
    // so she still waits to bat in this one.
    saved(MatchBattingDao(),
          MatchBatting{.matchId = match, .teamId = home, .batsmanID = ann.id, .battingOrderNo = 1});
    saved(MatchBattingDao(),
          MatchBatting{.matchId = 2, .teamId = home, .batsmanID = bea.id, .battingOrderNo = 2});
    EXPECT_EQ(names(players.getUpcommingBatsmen(match, home)), "Bea, Cat");
    EXPECT_EQ(players.getMatchPlayerBatsman(match, home).id, bea.id);

    EXPECT_EQ(names(persons.getPlayersToChangeBatsman(match, home)), "Bea, Cat");
    EXPECT_EQ(names(persons.getPlayersToChangeBowler(match, home)), "Ann, Bea, Cat");
    // Fielders include the substitute, unlike the two lists above. The listing whose id is passed,
    // here Bea's, is left out.
    EXPECT_EQ(names(persons.getFielders(bea.id, home, match)), "Ann, Cat, Dot");
    EXPECT_EQ(names(persons.getFieldersForRunOut(home, match)), "Ann, Bea, Cat, Dot");
}

TEST_F(People, FillPickListsOncePerMatchAndCategory)
{
    const PlayerDTO dot{.personId = personId("Dot"),
                        .fullName = "Dot Lee",
                        .name = "Dot",
                        .bowlingStyle = "RAB",
                        .battingStyle = "LHB",
                        .battingOrder = 4,
                        .isSubstitute = true};
    EXPECT_EQ(pickLists.getPlayerById(dot.personId), dot);
    // The list for a match fills in fewer fields than getPlayerById: the styles are empty and Dot
    // is not marked as a substitute.
    EXPECT_THAT(
        pickLists.getMatchPlayersAll(match),
        testing::Contains(PlayerDTO{
            .personId = dot.personId, .fullName = "Dot Lee", .name = "Dot", .battingOrder = 4}));

    listAgain(ann, 2);
    saved(categories, PersonCategoryInfo{.personID = personId("Bea"), .personCategoryID = 2});
    // Ann is now listed in two matches, so there is no single answer.
    EXPECT_FALSE(pickLists.getPlayerById(personId("Ann")));
    EXPECT_EQ(sortedNames(pickLists.getPlayers()), "Ann, Ann, Bea, Cat, Dot, Zoe");
    // Bea comes twice for her two categories, whereas getPlayers repeats Ann for her two matches
    // but not Bea.
    EXPECT_EQ(sortedNames(pickLists.getMatchPlayers(match, home)), "Ann, Bea, Bea, Cat, Dot");
    EXPECT_EQ(sortedNames(pickLists.getMatchPlayersAll(match)), "Ann, Bea, Bea, Cat, Dot, Zoe");
    EXPECT_EQ(sortedNames(pickLists.getUpcommingBowler(match, home, personId("Bea"))),
              "Ann, Cat, Dot");
}

TEST_F(People, OfTheMatchBeforeTheLatestAreRemembered)
{
    saved(MatchFixtureDao(), MatchFixture{.teamTour1Id = home});
    // A single fixture has no predecessor. Once the second is stored, the first, with id 1, is the
    // match before the latest and its listings are returned. The side counts as either first or
    // second team.
    EXPECT_TRUE(pickLists.getLastMatchPlayers(home).isEmpty());
    saved(MatchFixtureDao(), MatchFixture{.teamTour2Id = home});
    EXPECT_EQ(each(pickLists.getLastMatchPlayers(home), &PlayerDTO::name), "Ann, Bea, Cat, Dot");
}

} // namespace
} // namespace store
