#include "ui/shell/home/HomeView.h"

#include "scoring/state/ScoreboardModel.h"
#include "store/competition/Tournament.h"
#include "store/competition/TournamentCalender.h"
#include "support/ApplicationTest.h"
#include "support/Scorebook.h"

using namespace testing;

namespace ui {
namespace {

class HomeViewTest : public support::ApplicationTest {
protected:
    /// A match as the first step of its set-up leaves it.
    static int storeMatch(const QString& visitors, const QDateTime& start)
    {
        store::Tournament tournament{.name = "County Cup"};
        store::TournamentManager().saveOrUpdate(tournament);
        store::TournamentCalender calendar{.tournamentId = tournament.id};
        store::TournamentCalendarManager().saveOrUpdate(calendar);
        store::MatchFixture match{.tournamentCalendarId = calendar.id,
                                  .startDate = start,
                                  .endDate = start.addDays(1),
                                  .versionName = store::MatchFixture::MATCH_VERSION_LONG,
                                  .team1Name = "Riverside",
                                  .team2Name = visitors};
        store::MatchFixtureManager().saveOrUpdate(match);
        return match.id;
    }

    const QDateTime june{{2026, 6, 7}, {9, 5}};
};

TEST_F(HomeViewTest, ListsWhatIsStoredEachTimeItIsShown)
{
    EXPECT_TRUE(scorer->sees("emptyHint"));

    storeMatch("Hill End", june.addMonths(6));
    storeMatch("<b>x</b>", june);
    scorer->tap("qsBtn");
    scorer->tap("homeBtn");

    EXPECT_FALSE(scorer->sees("emptyHint"));
    EXPECT_THAT(scorer->texts("recentMatches"),
                ElementsAre("County Cup", "Riverside VS <b>x</b>", "7/06/2026 9:5", "8/06/2026 9:5",
                            "Longer Version", "County Cup", "Riverside VS Hill End",
                            "7/12/2026 9:5", "8/12/2026 9:5", "Longer Version"));
}

TEST_F(HomeViewTest, OpenAndReportWaitForAMatchToBePicked)
{
    int last = 0;
    for (int day = 0; day < 30; ++day)
        last = storeMatch(QString::number(day), june.addDays(day));
    restart();

    scorer->tap("Open");
    scorer->tap("Report");
    EXPECT_EQ(scorer->dialogTitle(), "");

    scorer->tap("Riverside VS 29");
    scorer->tap("Report");
    EXPECT_EQ(scorer->dialogTitle(), "Beta Version");
    EXPECT_EQ(scoring::liveState().matchFixture.id, last);
    EXPECT_TRUE(active<HomeView>());
}

TEST_F(HomeViewTest, OpensAtTheLatestMatchForTheFingerAndTheKeys)
{
    int last = 0;
    for (int day = 0; day < 30; ++day)
        last = storeMatch(QString::number(day), june.addDays(day));
    restart();

    QQuickItem& list = scorer->find("recentMatches");
    QQuickItem* lastRow = nullptr;
    QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, lastRow),
                              Q_ARG(int, 29));
    ASSERT_NE(lastRow, nullptr);
    EXPECT_LE(lastRow->mapToItem(&list, {0, lastRow->height()}).y(), list.height());

    list.forceActiveFocus(Qt::TabFocusReason);
    scorer->press(Qt::Key_Return);
    scorer->tap("Report");
    EXPECT_EQ(scoring::liveState().matchFixture.id, last);
}

TEST_F(HomeViewTest, AMatchThatNeverReachedTheTossGivesANotice)
{
    storeMatch("Hill End", june);
    replay::MatchSetup untossed = support::sidesAAndB(support::limitedOvers);
    untossed.toss.clear();
    replay::storeMatch(untossed);
    restart();

    const std::pair<QString, const char*> cases[] = {
        {"Riverside VS Hill End", "before the ground was chosen"},
        {"A VS B", "before the toss"},
    };
    for (const auto& [match, stop] : cases) {
        scorer->tap(match);
        scorer->tap("Open");
        EXPECT_THAT(scorer->text("contentLbl").toStdString(), HasSubstr(stop));
        EXPECT_THAT(warnings.take(), ElementsAre(scorer->text("contentLbl")));
        scorer->tap("Ok");
        EXPECT_TRUE(active<HomeView>());
    }
}

} // namespace
} // namespace ui
