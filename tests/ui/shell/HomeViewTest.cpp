/*
 * Tests the home screen, which lists the stored matches and opens or reports on the one picked.
 * Matches reach the list in three ways: written straight to the store, left behind by the wizard
 * at a given step, or scored and then damaged. Most tests restart the application after storing,
 * so that the list is read from the database, and then check the rows, the message shown and the
 * screen that is active.
 */
#include "ui/shell/home/HomeView.h"

#include "driver/Scene.h"
#include "driver/WizardPage.h"
#include "replay/CommandHands.h"
#include "scoring/state/ScoreboardModel.h"
#include "store/competition/Tournament.h"
#include "store/competition/TournamentCalender.h"
#include "support/ApplicationTest.h"
#include "support/Rescues.h"
#include "ui/scoring/ScoreMasterView.h"

using namespace testing;

namespace ui {
namespace {

class HomeViewTest : public support::ApplicationTest {
protected:
    /// A match as the first step of its set-up leaves it.
    static int storeMatch(const QString& visitors, const QDateTime& start)
    {
        // The order is fixed by the keys: the calendar needs the id that saving gives the
        // tournament, and the match needs the calendar's.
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

    // The December match is stored first but listed second, so the rows follow the start date and
    // not the order of storing.
    storeMatch("Hill End", june.addMonths(6));
    // Markup in a team's name has to reach the row as plain characters.
    storeMatch("<b>x</b>", june);
    // Going to the wizard and back makes the home screen read the store again.
    scorer->tap("qsBtn");
    scorer->tap("homeBtn");

    EXPECT_FALSE(scorer->sees("emptyHint"));
    // Hours and minutes carry no leading zero, so 9:05 is expected as 9:5.
    EXPECT_THAT(scorer->texts("recentMatches"),
                ElementsAre("County Cup", "Riverside VS <b>x</b>", "7/06/2026 9:5", "8/06/2026 9:5",
                            "Longer Version", "Set-up not finished", "County Cup",
                            "Riverside VS Hill End", "7/12/2026 9:5", "8/12/2026 9:5",
                            "Longer Version", "Set-up not finished"));
}

TEST_F(HomeViewTest, OpenAndReportWaitForAMatchToBePicked)
{
    int last = 0;
    for (int day = 0; day < 30; ++day)
        last = storeMatch(QString::number(day), june.addDays(day));
    restart();

    // No row has been picked yet, so neither button may bring up a dialog.
    scorer->tap("Open");
    scorer->tap("Report");
    EXPECT_EQ(scorer->dialogTitle(), "");

    scorer->tap("Riverside VS 29");
    scorer->tap("Report");
    EXPECT_EQ(scorer->dialogTitle(), "Beta Version");
    // The report itself is answered by a notice, yet the picked match is the live one by then.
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
    // The list view makes items for the rows in or near its visible part, and itemAtIndex gives
    // null for the others. A null here would mean that the view did not open at its end.
    QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, lastRow),
                              Q_ARG(int, 29));
    ASSERT_NE(lastRow, nullptr);
    // The bottom edge of the last row, in the list's own coordinates, must not lie below the list,
    // so the whole row is in sight.
    EXPECT_LE(lastRow->mapToItem(&list, {0, lastRow->height()}).y(), list.height());

    // Focus arrives as it would by Tab; Return then has to pick the latest match without a tap.
    list.forceActiveFocus(Qt::TabFocusReason);
    scorer->press(Qt::Key_Return);
    scorer->tap("Report");
    EXPECT_EQ(scoring::liveState().matchFixture.id, last);
}

TEST_F(HomeViewTest, AMatchWhoseSetUpStoppedHalfWayIsMarkedAndSaysSoWhenOpened)
{
    // The steps passed before the application was quit, and the side that team 1 was to meet.
    const std::pair<int, QString> cases[] = {
        {1, "Hill End"}, {2, "Kent"}, {3, "Otago"}, {4, "Surrey"}, {5, "Oxford"},
    };
    // Each match starts a day after the one before, which keeps the rows in the order of the cases
    // for the second loop.
    for (int day = 1; const auto& [steps, visitors] : cases) {
        driver::WizardPage wizard(*scorer);
        const driver::WizardPage::Match match{
            .start = june.addDays(day++), .teams = {{{"Riverside"}, {visitors}}}, .toss = visitors};
        scorer->tap("qsBtn");
        wizard.fillTournament(match);
        wizard.next();
        // The first step was filled and passed above, so a case with 1 step skips this loop.
        for (int step = 2; step <= steps; ++step) {
            // Steps 2 and 3 are the two sides, at indexes 0 and 1 of the teams.
            if (step <= 3)
                wizard.fillSide(match.teams.at(step - 2));
            else if (step == 4)
                wizard.fillGround(match.ground);
            else
                wizard.fillToss(match.toss, match.decision);
            wizard.next();
        }
        // Stands for quitting: what the steps passed have stored is all that remains of the
        // set-up.
        restart();
    }

    for (int row = 0; const auto& [steps, visitors] : cases) {
        SCOPED_TRACE(steps);
        const QStringList texts = driver::scene::texts(scorer->row("recentMatches", row++));
        ASSERT_EQ(texts.value(1), "Riverside VS " + visitors);
        // The mark is missing only where all five steps were passed.
        EXPECT_EQ(texts.contains("Set-up not finished"), steps < 5);

        scorer->tap("Riverside VS " + visitors);
        scorer->tap("Open");
        // The finished match leads to the scoring screen, where there is no list to go on with. It
        // has to be the last case.
        if (steps == 5) {
            EXPECT_TRUE(active<ScoreMasterView>());
            break;
        }
        EXPECT_THAT(scorer->texts(),
                    ElementsAre("Quick Setup",
                                "The Quick setup of this match was not finished, so it cannot "
                                "be scored.",
                                "Ok"));
        scorer->tap("Ok");
        EXPECT_TRUE(active<HomeView>());
    }
    // A set-up left half way is an ordinary state, to be told to the scorer but not logged.
    EXPECT_THAT(warnings.take(), IsEmpty());
}

TEST_F(HomeViewTest, AMatchWhoseRowsARescueLeftAtOddsIsMarkedWithWhatItLacksAndIsNotOpened)
{
    replay::CommandHands hands;
    // Scores one match for each kind of loss and then damages it. The rows are later read in this
    // same order.
    for (const support::Rescue& rescue : support::rescues)
        support::rescue(support::scoreToRescue(hands), rescue);
    restart();

    for (int row = 0; const support::Rescue& rescue : support::rescues) {
        SCOPED_TRACE(rescue.loss);
        QQuickItem& line = scorer->row("recentMatches", row++);
        // The mark is the sixth text of a row, after the tournament, the teams, both dates and the
        // format. A row without one would give an empty string here.
        EXPECT_EQ(driver::scene::texts(line).value(5), rescue.mark);

        scorer->tap(line);
        scorer->tap("Open");
        EXPECT_THAT(scorer->texts(),
                    ElementsAre("Damaged Match",
                                QString("This match cannot be opened: %1.").arg(rescue.reason),
                                "Ok"));
        scorer->tap("Ok");
        EXPECT_TRUE(active<HomeView>());
    }
    EXPECT_THAT(warnings.take(), IsEmpty());
}

TEST_F(HomeViewTest, TheMarkStandsClearUnderTheFormatAtEachSize)
{
    // The name is long so that it presses on the room left for the format and the mark.
    storeMatch("Eagles of the Northern Territory and Southern Districts", june);
    restart();

    const auto place = [](const QQuickItem& item) {
        return item.mapRectToScene({QPointF(), item.size()});
    };
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1200)}) {
        SCOPED_TRACE(size.width());
        scorer->resize(size);
        // The layout must come to rest after the change of size, or the places measured below
        // would be stale.
        scorer->settle();
        QQuickItem& row = scorer->row("recentMatches", 0);
        const auto* content = row.property("contentItem").value<QQuickItem*>();
        const auto marks = driver::scene::named(row, "mark");
        // Stops the test here when there is no mark, since first() needs a list that is not empty.
        ASSERT_EQ(marks.size(), 1);
        const QQuickItem& mark = *marks.first();
        const QQuickItem& format = *driver::scene::select(row, [](const QQuickItem& item) {
                                        return item.property("text") == "Longer Version";
                                    }).first();

        EXPECT_FALSE(mark.property("truncated").toBool());
        EXPECT_TRUE(place(*content).contains(place(mark)));
        // Where the text of the format is drawn, in the middle of the room its paddings leave.
        const qreal room = format.height() - format.property("topPadding").toReal() -
                           format.property("bottomPadding").toReal();
        // The text is centred, so its bottom is half the room plus half its own height below the
        // top padding. With a height of 40, paddings of 6 and 4 and a text of 20, the room is 30
        // and the bottom lies at 6 + (30 + 20) / 2 = 31.
        const qreal formatBottom = format.mapToScene({0, 0}).y() +
                                   format.property("topPadding").toReal() +
                                   (room + format.property("contentHeight").toReal()) / 2;
        EXPECT_GE(place(mark).top(), formatBottom);
    }
}

} // namespace
} // namespace ui
