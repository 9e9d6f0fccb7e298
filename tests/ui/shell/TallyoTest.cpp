/*
 * Tests the main window around the screens: moving between them, the banner, the notices, the lock
 * during a set-up, a database that will not open, and the window's size. The tests tap the
 * navigation buttons and ask which view is active. The last one lets the driver and the window go
 * and builds a new window on a chosen screen.
 */
#include "scoring/state/ScoreboardModel.h"
#include "support/ApplicationTest.h"
#include "support/Printers.h"
#include "ui/scoring/ScoreMasterView.h"
#include "ui/shell/home/HomeView.h"
#include "ui/shell/wizard/QSEvent.h"
#include "ui/shell/wizard/QuickStartSetupView.h"

#include <QGuiApplication>
#include <QScreen>

using namespace testing;

namespace ui {
namespace {

using TallyoTest = support::ApplicationTest;

TEST_F(TallyoTest, EachVisitMakesANewScreenAndReleasesTheOld)
{
    // A QPointer turns null when its object is deleted, which is how the test sees that a screen
    // was released.
    const QPointer<View> firstHome = active<HomeView>();
    // Tapping the tab of the screen already shown must keep that screen, not build another.
    scorer->tap("Home");
    EXPECT_EQ(active<HomeView>(), firstHome);

    scorer->tap("Quick setup");
    const QPointer<View> wizard = active<QuickStartSetupView>();
    scorer->tap("qsBtn");
    EXPECT_FALSE(firstHome);
    ASSERT_TRUE(wizard);
    EXPECT_EQ(active<QuickStartSetupView>(), wizard);

    scorer->tap("homeBtn");
    EXPECT_EQ(scorer->text("titleDisplay"), "Home");
    EXPECT_FALSE(wizard);
}

TEST_F(TallyoTest, AnOpenedMatchIsScoredWithTheBannerInTheCorner)
{
    openNewMatch(
        {.version = store::MatchFixture::MATCH_VERSION_SHORT,
         .overs = 20,
         .teams = {{{"Riverside", {"Okafor", "Whitlock"}}, {"Hill End", {"Fernando", "Shaw"}}}},
         .toss = "Riverside",
         .decision = "Bat"});
    ASSERT_TRUE(active<ScoreMasterView>());
    // Stops here if no innings is under way, as the next line reads through it.
    ASSERT_TRUE(scoring::liveState().currentTrans);
    EXPECT_EQ(scoring::liveState().currentTrans->battingTeamName, "Riverside");

    scorer->resize({1280, 800});
    const QQuickItem& banner = scorer->find("banner");
    // The banner is 480 by 75 in the bottom right corner: 1280 - 480 = 800 and 800 - 75 = 725.
    EXPECT_EQ(banner.mapRectToScene(banner.boundingRect()), QRectF(800, 725, 480, 75));

    scorer->tap("homeBtn");
    EXPECT_FALSE(scorer->sees("banner"));
}

TEST_F(TallyoTest, FeaturesStillToComeGiveTheirNotice)
{
    const std::pair<QString, QString> cases[] = {
        {"reportsBtn", "Analytics and Reports"},
        {"syncBtn", "server Synchronisation"},
        {"backupBtn", "Data Backup"},
        {"summaryBtn", "Match Summary"},
    };
    for (const auto& [button, feature] : cases) {
        scorer->tap(button);
        const QString text = "We are working on the " + feature +
                             ". Click 'Yes' to get notification about the updated version.";
        EXPECT_THAT(scorer->texts(), ElementsAre("Beta Version", text, "Yes"));
        scorer->tap("Yes");
        EXPECT_TRUE(active<HomeView>());
    }
}

TEST_F(TallyoTest, ASetUpUnderWayCannotBeLeftUntilItFinishes)
{
    scorer->tap("qsBtn");
    auto* wizard = active<QuickStartSetupView>();
    // Puts the wizard under way directly, without filling in a step.
    wizard->setSettingup(true);

    for (const char* button : {"homeBtn", "qsBtn", "reportsBtn", "syncBtn", "backupBtn"}) {
        scorer->tap(button);
        EXPECT_THAT(scorer->texts(),
                    ElementsAre("Quick Setup",
                                "Please finish the Quick setup to move to other tabs.", "Ok"));
        scorer->tap("Ok");
        // The very same wizard must still be there, not a new one that would have lost the
        // entries.
        ASSERT_EQ(active<QuickStartSetupView>(), wizard);
    }

    // The finishing event lifts the lock, so the same button now leads home.
    platform::dispatchEvent(wizard, QSEvent(QSEvent::EVENT_FINISH, "ALL FINISHED", true));
    scorer->tap("homeBtn");
    EXPECT_TRUE(active<HomeView>());
}

TEST_F(TallyoTest, ADatabaseThatWillNotOpenIsReportedAndTheApplicationGoesOn)
{
    // SQLite does not create missing folders, so a path through one cannot be opened.
    restart(database.path() + "/no folder/tallyo.db");

    // With nothing logged, value(0) is an empty string and the check of its beginning fails.
    const QString logged = warnings.take().value(0);
    EXPECT_THAT(logged.toStdString(), StartsWith("Cannot open the database "));
    EXPECT_EQ(scorer->text("contentLbl"), logged);

    scorer->tap("Ok");
    scorer->tap("syncBtn");
    EXPECT_EQ(scorer->dialogTitle(), "Beta Version");
    scorer->tap("Yes");
    EXPECT_TRUE(active<HomeView>());
}

TEST_F(TallyoTest, TheWindowOpensWithinItsScreen)
{
    // The room for windows on a screen, and the size and the least size of a window opened there.
    const struct {
        // Width and height are cut to the room separately, from 1280x800 for the size and 1024x768
        // for the minimum. A room of 1366x728 thus gives 1280x728 and 1024x728.
        QSize room;
        QSize size;
        QSize minimum;
    } cases[] = {
        {{1920, 1200}, {1280, 800}, {1024, 768}}, // larger than the design
        {{1280, 800}, {1280, 800}, {1024, 768}},  // as large
        {{1024, 768}, {1024, 768}, {1024, 768}},  // as small as the layouts go
        {{1366, 728}, {1280, 728}, {1024, 728}},  // too short, under a panel
        {{1200, 1000}, {1200, 800}, {1024, 768}}, // too narrow
        {{800, 600}, {800, 600}, {800, 600}},     // smaller than any layout
    };
    for (const auto& [room, size, minimum] : cases) {
        SCOPED_TRACE(PrintToString(room));
        const MainWindow::Fit fit = MainWindow::fitTo(room);
        EXPECT_EQ(fit.size, size);
        EXPECT_EQ(fit.minimum, minimum);
    }

    const auto screens = QGuiApplication::screens();
    const auto small = std::ranges::find(screens, "1024x768", &QScreen::name);
    // The run depends on a platform that offers a screen of this name; without it there is nothing
    // to dereference below.
    ASSERT_NE(small, screens.end());
    // The driver and the old window go before another window opens the same database.
    scorer.reset();
    window.reset();
    window = std::make_unique<MainWindow>(store::InitDatabase(database.path()), *small);
    EXPECT_EQ(window->size(), QSize(1024, 768));
}

} // namespace
} // namespace ui
