/*
 * Checks the stored lists of extras, match formats, person categories, dismissals and phases, read
 * through their managers and data-access objects. A list is compared as one joined text, so a
 * missing, added or reordered row fails the test. Single look-ups are then tried with ids and
 * names that exist and with some that give nothing.
 */
#include "delivery/OrbelConstants.h"
#include "store/QueryTest.h"
#include "store/match/MatchBatting.h"
#include "store/reference/Dissmisal.h"
#include "store/reference/Extra.h"
#include "store/reference/MatchFormat.h"
#include "store/reference/PersonCategory.h"
#include "store/reference/Phase.h"

namespace store {
namespace {

using ReferenceLists = QueryTest;

TEST_F(ReferenceLists, HoldTheExtrasThatTheRulesRelyOn)
{
    const ExtraManager extras;
    EXPECT_EQ(each(extras.getExtras(), &Extra::shortName), "WD, NB, B, LB, P");
    EXPECT_EQ(each(extras.getExtras(), &Extra::runs), "1, 1, 0, 0, 5");
    EXPECT_EQ(extras.getExtra(delivery::OrbelConstants::EXTRA_LEGBYES_ID).value().shortName, "LB");
    EXPECT_FALSE(extras.getExtra(6));

    // The name is taken as a pattern: no% finds extra 2, whereas %byes gives nothing.
    EXPECT_EQ(ExtraDao().getExtraByName("no%").value().id, 2);
    EXPECT_FALSE(ExtraDao().getExtraByName("%byes"));
}

TEST_F(ReferenceLists, ComeByNameButKeepTheirIds)
{
    EXPECT_EQ(each(MatchFormaManager().getMatchFormats(), &MatchFormat::name),
              "ONE DAY, TEST, TWENTY-TWENTY");
    EXPECT_EQ(MatchFormaManager().getMatchFormat(1).value().name, "TEST");

    const PersonCategoryDao categories;
    EXPECT_EQ(each(categories.getPersonCategories(), &PersonCategory::name),
              "Club, Coach, Player, Referee, Scorer, Umpire");
    // The ids follow the order of the names above, not their own: Club is 6, Coach 4, Player 1.
    EXPECT_EQ(each(categories.getPersonCategories(), &PersonCategory::id), "6, 4, 1, 5, 3, 2");
    EXPECT_EQ(categories.getPersonCategory(PersonCategory::PERSON_CATEGORY_REFEREE_ID).value().name,
              PersonCategory::PERSON_CATEGORY_REFEREE);

    EXPECT_EQ(each(DismissalDao().getDismissals(), &Dissmisal::id),
              "1, 2, 3, 11, 12, 10, 4, 13, 8, 9, 7, 6, 5, 14");
}

TEST_F(ReferenceLists, OrderPhasesByTimeThenName)
{
    // Phase 2 gets the earlier time and the others share the later one, so time alone puts Super
    // League first and the names order the rest.
    database.query("UPDATE phasemaster SET last_update = IIF(id = 2, ?, ?)", {earlier, later});
    EXPECT_EQ(each(PhaseDao().getPhases(), &Phase::name),
              "Super League, Final, Knock Out, League, Quarter-Final, Semi-Final");
    EXPECT_EQ(PhaseDao().getPhase(6).value().name, "Final");
}

TEST_F(ReferenceLists, FindADismissalByNameOrByItsVictim)
{
    const DismissalDao dao;
    EXPECT_EQ(dao.getDismissalTypeByName("RUN OUT").value().id, 6);
    EXPECT_FALSE(dao.getDismissalTypeByName("Run Out"));
    EXPECT_EQ(dao.getDismissalTypeId("RUN OUT").id, 0);

    saved(MatchBattingDao(),
          MatchBatting{.matchId = 1, .teamId = 2, .batsmanID = 3, .dismissalType = 5});
    // Batsman 4 has a row on the card but no dismissal type, so the last look-up must come back
    // empty.
    saved(MatchBattingDao(), MatchBatting{.matchId = 1, .teamId = 2, .batsmanID = 4});
    // The arguments are batsman, match and team, in another order than the fields above.
    EXPECT_EQ(dao.getDismissalByMatchBattingDetails(3, 1, 2), dao.getDismissal(5).value());
    EXPECT_FALSE(dao.getDismissalByMatchBattingDetails(4, 1, 2));
}

} // namespace
} // namespace store
