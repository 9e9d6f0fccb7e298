/*
 * Plays the quick set-up wizard from end to end, as a scorer would, and checks what it stores. A
 * WizardPage fills the five steps from one Match: the tournament, the two sides, the ground with
 * its officials, and the toss. The helpers move to a step, finish a set-up, start a rematch from
 * the lists and collect refusals. The checks read the fields, the shared wizard model and the
 * database, and several compare the whole database before and after a step that must not change
 * it.
 */
#include "driver/Scene.h"
#include "driver/WizardPage.h"
#include "replay/CommandHands.h"
#include "store/people/MatchPlayer.h"
#include "support/ApplicationTest.h"
#include "support/Audit.h"
#include "support/Scorebook.h"
#include "ui/scoring/ScoreMasterView.h"
#include "ui/shell/home/HomeView.h"

using namespace testing;
using driver::WizardPage;
using store::MatchFixture;

namespace ui {
namespace {

const QDateTime saturday{{2026, 6, 6}, {11, 5}};
const QString alreadyScored =
    "This match has already been scored. Open it from Home, or change the match date.";

/// The time stands still before the application starts.
struct OnTheDayBefore {
    // Friday, 11:05:42. The odd seconds matter where a match keeps the start that the clock gave,
    // while a picked date carries none.
    platform::FixedClock clock{saturday.addDays(-1).addSecs(42)};
};

// Base classes are constructed in the order written, so the clock is fixed before the application
// reads the time.
class WizardTest : private OnTheDayBefore, public support::ApplicationTest {
protected:
    /// Opens the wizard and passes the steps before that one.
    void goToStep(int step)
    {
        scorer->tap("qsBtn");
        // For step 1 the loop does nothing, and the wizard is left open with its first step not
        // filled in.
        for (int passed = 1; passed < step; ++passed) {
            fill(passed);
            page.next();
        }
    }

    /// Passes the first step as it stands, and then all the others.
    void finishSetUp()
    {
        // Going on comes before filling, as the caller has already filled in the first step; the
        // last next() sends the toss.
        for (const int step : {2, 3, 4, 5}) {
            page.next();
            fill(step);
        }
        page.next();
    }

    /// Leaves the scoring screen, and plays on in the match that was stored last.
    void play(const QString& balls)
    {
        scorer->tap("homeBtn");
        replay::CommandHands hands;
        hands.reopen();
        support::play(hands, balls);
    }

    void fill(int step)
    {
        // Works on the match member, so a test that changes it beforehand changes what gets typed.
        if (step == 1)
            page.fillTournament(match);
        else if (step <= 3)
            page.fillSide(match.teams.at(step - 2));
        else if (step == 4)
            page.fillGround(match.ground);
        else
            page.fillToss(match.toss, match.decision);
    }

    /// The first step of a later match between the same teams, picked before their tournament.
    void pickRematch(const QDateTime& start)
    {
        scorer->tap("qsBtn");
        page.pick("team1", "Riverside");
        page.pick("team2", "Hill End");
        page.pick("tournamentName", "County Cup");
        page.setDate("matchStartDate", start);
        scorer->enter("overs", "10");
    }

    /// Asks to go on, and answers the messages.
    QStringList refusal()
    {
        scorer->tap("nextBtn");
        // No alert means an empty list, which a test can also expect where the step is refused
        // without words.
        return scorer->sees("alertBox") ? scorer->text("alertTxt").split('\n') : QStringList();
    }

    /// The order and the name of each row of the playing list.
    QStringList rows()
    {
        QStringList lines;
        for (int row = 0; row < scorer->find("lst").property("count").toInt(); ++row) {
            const QStringList texts = driver::scene::texts(scorer->row("lst", row));
            lines.append(texts.first(2).join(' '));
        }
        return lines;
    }

    static MatchFixture fixture(int id)
    {
        // Here value() throws if there is no such fixture, so a wrong id ends the test at once.
        return store::MatchFixtureManager().getMatchFixtureById(id).value();
    }

    static QStringList storedSide(int matchId, int side)
    {
        QStringList lines;
        for (const auto& player : store::MatchPlayerManager().getPlayers(matchId, side)) {
            // A line reads like "4 Dee RHB RAB sub": the batting order, the name, both styles, and
            // a mark for a substitute.
            lines.append(QString::number(player.battingOrder) + ' ' + player.playerName + ' ' +
                         player.battingStyle + ' ' + player.bowlingStyle +
                         (player.isSubstitute ? " sub" : ""));
        }
        return lines;
    }

    qsizetype count(const QString& table)
    {
        return database.query("SELECT * FROM " + table).size();
    }

    // Reads each table that the schema lists. SQLite's own record of the ids given out is among
    // them, so a comparison also notices a row that was added and taken away again.
    QList<QVariantMap> wholeFile()
    {
        QList<QVariantMap> all;
        for (const auto& table :
             database.query("SELECT name FROM sqlite_master WHERE type = 'table'"))
            all += database.query("SELECT * FROM " + table["name"].toString());
        return all;
    }

    WizardPage page{*scorer};
    // Riverside names no players, so it keeps the eleven that the wizard proposes, "Riverside 1"
    // and on. Hill End has three players and a substitute, four in all.
    WizardPage::Match match{
        .start = saturday,
        .teams = {{{"Riverside"}, {"Hill End", {"Ann", "Bea", "Cat"}, {"Dee"}}}},
        .toss = "Hill End",
    };
};

TEST_F(WizardTest, SetsUpAMatchOfEachVariantAndPicksFromTheListsOnTheSecond)
{
    goToStep(4);
    page.fillGround("Mill Lane");
    scorer->enter("umpire1", "U Bird");
    scorer->enter("referee", "R Stone");
    page.next();
    page.fillToss("Hill End", "Bat");
    page.next();

    ASSERT_TRUE(active<ScoreMasterView>());
    // Hill End won the toss and bats, so its first player faces.
    EXPECT_EQ(scoring::liveState().currentTrans->striker.name, "Ann");
    const MatchFixture first = fixture(1);
    EXPECT_EQ(first.maxOvers, 20);
    EXPECT_EQ(first.ballsPerOver, 6);
    EXPECT_EQ(first.tossWonBy, first.teamTour2Id);
    EXPECT_THAT((QStringList{first.Team1CaptainName, first.Team2WicketKeeper, first.umpire1,
                             first.matchReferee, first.ground_name}),
                ElementsAre("Riverside 1", "Ann", "U Bird", "R Stone", "Mill Lane"));
    EXPECT_THAT(storedSide(1, first.teamTour1Id), SizeIs(11));

    // The second match is between the same teams on the same day, two hours later, and takes its
    // names from the lists.
    pickRematch(saturday.addSecs(7200));
    // Picking the tournament brings its own start date along.
    EXPECT_EQ(scorer->text("startDate"), "6/06/2026");
    scorer->tap("tourVersion");
    scorer->enter("daysTI", "3");
    scorer->enter("scorer", "S Quill");
    // Moves the start to 12:05. Three days later makes the 9/06/2026 12:5 seen on the home screen
    // below.
    page.setDate("matchStartDate", saturday.addSecs(3600));
    page.next();
    for (const int step : {2, 3}) {
        fill(step);
        page.next();
    }
    page.pick("groundName", "Mill Lane");
    // The picked ground brings its two ends along, so they need no typing.
    EXPECT_EQ(scorer->text("bend2"), "River End");
    page.pick("umpire3", "U Bird");
    EXPECT_THAT(scorer->texts("contentHelper"), ElementsAre("U Bird"));
    // An umpire's name picked at a bowling end must not replace the end that the ground filled in.
    page.pick("bend1", "U Bird");
    EXPECT_EQ(scorer->text("bend1"), "Pavilion End");
    page.pick("referee", "R Stone");
    page.next();
    page.fillToss("Hill End", "Field");
    page.next();

    // This time Hill End chose to field, so Riverside opens the batting.
    EXPECT_EQ(scoring::liveState().currentTrans->striker.name, "Riverside 1");
    const MatchFixture second = fixture(2);
    // The first umpire is empty because only a third was picked: nothing is carried over from the
    // match before.
    EXPECT_THAT(
        (QStringList{second.umpire1, second.thirdUmpire, second.matchReferee, second.scorer1}),
        ElementsAre("", "U Bird", "R Stone", "S Quill"));
    EXPECT_EQ(second.divisionId, first.divisionId);
    // Picking from the lists must reuse the stored rows, so two matches still share one
    // tournament, calendar, division and ground.
    for (const char* table : {"tournamentmaster", "tournamentcalender", "division", "groundmaster"})
        EXPECT_EQ(count(table), 1) << table;
    EXPECT_EQ(count("teamtournament"), 2);
    // Eleven of Riverside and four of Hill End make 15; the second match adds none.
    EXPECT_EQ(count("teamtourplayerinfo"), 15);

    scorer->tap("homeBtn");
    EXPECT_THAT(scorer->texts("recentMatches"),
                ElementsAre("County Cup", "Riverside VS Hill End", "6/06/2026 11:5",
                            "6/06/2026 11:5", "Shorter Version", "County Cup",
                            "Riverside VS Hill End", "6/06/2026 12:5", "9/06/2026 12:5",
                            "Longer Version"));
}

TEST_F(WizardTest, TheFirstStepSaysAllThatIsWrongAndSavesNothing)
{
    const auto before = wholeFile();
    goToStep(1);
    // An empty step gives all of its messages at once, not just the first.
    EXPECT_THAT(refusal(),
                ElementsAre("Enter valid tournament name.", "Enter valid start date and end date.",
                            "Select valid overs.", "Enter valid team name.",
                            "Enter a valid team name",
                            "Match Date should be within tournament range."));

    fill(1);
    page.setDate("endDate", saturday.addDays(-1));
    // The field drops what is not a digit, so "-0x" becomes 0, which is still not a valid number
    // of overs.
    scorer->enter("overs", "-0x");
    // A name made of spaces counts as no name.
    scorer->enter("team2", "  ");
    EXPECT_EQ(scorer->text("overs"), "0");
    EXPECT_THAT(refusal(), ElementsAre("Start Date cannot be less than End Date.",
                                       "Select valid overs.", "Enter valid team name.",
                                       "Match Date should be within tournament range."));
    // The refusal must come before anything is written.
    EXPECT_EQ(wholeFile(), before);

    // The scorer may still leave, and finds all but the overs on coming back.
    scorer->tap("homeBtn");
    ASSERT_TRUE(active<HomeView>());
    scorer->tap("qsBtn");
    EXPECT_EQ(scorer->text("team1"), "Riverside");
    EXPECT_EQ(scorer->text("endDate"), "5/06/2026");
    EXPECT_EQ(scorer->text("overs"), "");

    fill(1);
    // Once the first step is passed the set-up is under way, and the home button meets a message.
    page.next();
    scorer->tap("homeBtn");
    EXPECT_EQ(scorer->dialogTitle(), "Quick Setup");
}

TEST_F(WizardTest, TheFieldsAndTheListsAnswerToTheKeyboard)
{
    // A first match fills the lists from which the keys are to pick.
    page.setUp(match);
    scorer->tap("qsBtn");
    // Without a text it only presses Return, which accepts a list row or moves on.
    const auto enter = [this](const QString& text = {}) {
        scorer->type(text);
        scorer->press(Qt::Key_Return);
    };

    // Down goes from the field into the list of tournaments, and Return takes the row.
    scorer->press(Qt::Key_Down);
    enter();
    EXPECT_EQ(scorer->text("tournamentName"), "County Cup");

    scorer->enter("team1", "Oakfield");
    enter();
    enter("Elm Park");
    enter("40");
    scorer->tap("matchStartDate");
    scorer->press(Qt::Key_Tab);
    scorer->press(Qt::Key_Up);
    // Escape gives up the change made with Up, so the date shown stays as it was.
    scorer->press(Qt::Key_Escape);
    EXPECT_EQ(scorer->text("matchStartDate"), "6/06/2026 11:5");
    page.next();
    EXPECT_EQ(scorer->text("pageTitle"), "Choose the Playing Eleven for Team Oakfield");

    // From the name field, back past the four move buttons to the list.
    enter("Zoe");
    for (int stop = 0; stop < 5; ++stop)
        scorer->press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Zoe was added as the twelfth row; one up is Oakfield 11.
    scorer->press(Qt::Key_Up);
    enter();
    scorer->press(Qt::Key_Tab);
    enter();
    scorer->tap("cptnBtn");
    EXPECT_EQ(scorer->text("cplbl"), "Oakfield 11");
    // Index 10 is the eleventh row. Its batting switch was turned from RHB by the keys alone, and
    // its player became the captain.
    EXPECT_EQ(page.inRow(10, "batToggleSwitch").property("text"), "LHB");
}

TEST_F(WizardTest, ReturnGoesOnToTheNextFieldToBeTypedAndNeverOpensADate)
{
    goToStep(1);
    // After the scorer's name there is no further field to type in, so "my" joins "Sam" to make
    // "Sammy".
    for (const char* text : {"County Cup", "Riverside", "Hill End", "20", "Sam", "my"}) {
        scorer->type(text);
        scorer->press(Qt::Key_Return);
        // An open popup would mean that Return had landed on a date and opened its chooser.
        ASSERT_EQ(window->topPopup(), nullptr) << "after " << text;
    }
    QStringList typed;
    for (const char* field : {"tournamentName", "team1", "team2", "overs", "scorer"})
        typed.append(scorer->text(field));
    EXPECT_EQ(typed, (QStringList{"County Cup", "Riverside", "Hill End", "20", "Sammy"}));

    // A date is chosen by a tap, and the typing goes on where it was.
    page.setDate("startDate", saturday);
    scorer->type("s");
    EXPECT_EQ(scorer->text("scorer"), "Sammys");
}

TEST_F(WizardTest, ATeamCannotPlayItselfWhateverIsTypedOverItsName)
{
    page.setUp(match);
    // A minute later is enough to make it another fixture than the one already set up.
    pickRematch(saturday.addSecs(60));

    page.pick("team2", "Riverside");
    // Typing over a picked team does not undo the pick. The field still stands for Riverside, so
    // both teams are the same.
    scorer->enter("team2", "Oakfield");
    EXPECT_TRUE(scorer->sees("Saved as picked: Riverside"));
    EXPECT_THAT(refusal(), ElementsAre("Enter a valid team name"));

    // Once the pick is dropped, the typed name counts and the step passes.
    scorer->tap("dropPickBtn");
    page.next();
    EXPECT_EQ(QSWizardModel::getInstance()->matchFixture.team2Name, "Oakfield");
}

TEST_F(WizardTest, SidesAreEnteredInTheCalendarThatIsSaved)
{
    page.setUp(match);
    pickRematch(saturday.addDays(1));
    // Riverside is picked before the end date moves, while the tournament still has its first
    // calendar.
    page.pick("team1", "Riverside");
    page.setDate("endDate", saturday.addDays(1));
    page.next();

    EXPECT_EQ(count("tournamentmaster"), 1);
    const auto& wizard = QSWizardModel::getInstance();
    // The changed end date leads to a second calendar under the same tournament. Both sides must
    // be entered in that one, or the fixture would point at sides of another calendar.
    EXPECT_EQ(wizard->matchFixture.tournamentCalendarId, 2);
    for (const int side : {wizard->matchFixture.teamTour1Id, wizard->matchFixture.teamTour2Id})
        EXPECT_EQ(store::TeamTournamentManager().getTeamTournament(side).value().calendarId, 2);
}

TEST_F(WizardTest, AFixtureCanBeSetUpAgainOnlyUntilItsFirstBall)
{
    page.setUp(match);
    match.teams[1] = {"Hill End", {"Eve", "Ann"}};
    // The same teams and the same start mean the same fixture, so the set-up is done over instead
    // of stored beside the first.
    pickRematch(saturday);
    finishSetUp();
    EXPECT_EQ(count("matchfixtures"), 1);
    // The new side replaces the four players of the first set-up; none of them may linger.
    EXPECT_THAT(storedSide(1, fixture(1).teamTour2Id),
                ElementsAre("1 Eve RHB RAB", "2 Ann RHB RAB"));

    // From the first ball on, another set-up would take the players away from under the scorecard.
    play("1");
    const auto before = wholeFile();

    pickRematch(saturday);
    scorer->enter("scorer", "S Quill");
    EXPECT_THAT(refusal(), ElementsAre(alreadyScored));
    EXPECT_EQ(wholeFile(), before);
}

TEST_F(WizardTest, ARetirementBeforeTheFirstBallIsAScorecardToo)
{
    page.setUp(match);
    scorer->tap("homeBtn");
    replay::CommandHands hands;
    hands.reopen();
    // No ball is bowled, so a check that merely counted deliveries would take this match for one
    // not started.
    hands.retire({"Retired Hurt"});

    pickRematch(saturday);
    EXPECT_THAT(refusal(), ElementsAre(alreadyScored));
}

TEST_F(WizardTest, AScoredFixtureIsKnownByItsTypedTeamsAndTheStartThatWasShown)
{
    const QDateTime friday = saturday.addDays(-1);
    const auto typeTeams = [this] {
        scorer->enter("team1", "Riverside");
        scorer->enter("team2", "Hill End");
        scorer->enter("overs", "20");
    };
    // The start is left as the clock gave it.
    goToStep(1);
    scorer->enter("tournamentName", "County Cup");
    page.setDate("startDate", friday);
    page.setDate("endDate", saturday);
    typeTeams();
    finishSetUp();
    play("1 4");

    goToStep(1);
    page.pick("tournamentName", "County Cup");
    // The stored start came from the clock, at 11:05:42, while the picked one is 11:05 sharp. The
    // screen shows minutes, so the two have to count as the same start.
    page.setDate("matchStartDate", friday);
    typeTeams();
    EXPECT_THAT(refusal(), ElementsAre(alreadyScored));

    // Another day makes a second fixture, while the typed names still find the two teams already
    // stored.
    page.setDate("matchStartDate", saturday);
    finishSetUp();
    EXPECT_EQ(count("matchfixtures"), 2);
    EXPECT_EQ(count("teammaster"), 2);
    // The second set-up must leave the side of the scored match as it was.
    EXPECT_THAT(storedSide(1, fixture(1).teamTour2Id), SizeIs(4));
}

TEST_F(WizardTest, TheSameNamesTypedAgainMakeASecondTournamentThatCanBeToldFromTheFirst)
{
    page.setUp(match);
    play("1 W");
    // The tournament is typed here, not picked, so the scored match does not stand in the way and
    // a second one is stored.
    page.setUp(match);
    EXPECT_EQ(scoring::liveState().matchFixture.id, 2);
    EXPECT_THAT(storedSide(1, fixture(1).teamTour2Id), SizeIs(4));

    goToStep(1);
    // Two tournaments now bear the same name, so the row is chosen by its index.
    scorer->tap(scorer->row("contentHelper", 1));
    scorer->tap("homeBtn");
    goToStep(1);
    // The list marks the very one that was picked, which the name alone could not tell.
    EXPECT_EQ(scorer->row("contentHelper", 1).property("selected"), true);
}

TEST_F(WizardTest, NamesakesInOneSideOrInBothKeepTheirOwnFigures)
{
    match.teams = {{{"Riverside", {"Bea", "Ann"}}, {"Hill End", {"Ann", "Ann", "Bea"}}}};
    page.setUp(match);
    // The first Ann takes a single and gives the strike to the second, who hits 4 and is bowled by
    // the Ann of Riverside; Bea then makes 2. The card must read 1(1), 4(2) and 2(1), with no
    // figures merged under one name.
    play("1 4 W 2");

    EXPECT_THAT(support::battingCard(),
                ElementsAre("Ann 1(1) not out", "Ann 4(2) b Ann", "Bea 2(1) not out"));
    EXPECT_THAT(support::audit(), IsEmpty());
}

TEST_F(WizardTest, DroppingAPickedGroundKeepsTheEndsThatWereTyped)
{
    page.setUp(match);
    goToStep(4);
    page.pick("groundName", "Mill Lane");
    scorer->enter("groundName", "The Green");
    scorer->enter("bend1", "Church End");
    // Dropping the pick keeps the new ground's name and its first end as typed; the second end,
    // not touched, keeps what the pick had filled in.
    scorer->tap("dropPickBtn");
    page.next();

    const store::Ground& saved = QSWizardModel::getInstance()->ground;
    EXPECT_THAT((QStringList{saved.name, saved.bowlingEnd1, saved.bowlingEnd2}),
                ElementsAre("The Green", "Church End", "River End"));
}

TEST_F(WizardTest, ThePlayingListIsSavedAsItWasEdited)
{
    goToStep(2);
    page.fillSide({.players = {"Ann", "Bea", "Cat", "Dee"}});
    // The first two names are too little to add a player, and the third is stored without its
    // spaces. The field is emptied each time.
    for (const char* name : {"x", "   ", "  Eve "}) {
        scorer->enter("newplName", name);
        scorer->tap("addBtn");
        EXPECT_EQ(scorer->text("newplName"), "");
    }
    scorer->tap(page.inRow(1, "batToggleSwitch"));
    scorer->tap(page.inRow(2, "bowlToggleSwitch"));
    scorer->tap(page.inRow(3, "substitute"));

    // Picks Bea, in the second row, whom the buttons below then move.
    scorer->tap(page.inRow(1));
    // Each order follows from the one before: Bea goes from 2 down to 3, up to 1, to the bottom at
    // 5, and back up to 4.
    const std::pair<QString, QStringList> moves[] = {
        {"downBtn", {"1 Ann", "2 Cat", "3 Bea", "4 Dee", "5 Eve"}},
        {"topBtn", {"1 Bea", "2 Ann", "3 Cat", "4 Dee", "5 Eve"}},
        {"bottomBtn", {"1 Ann", "2 Cat", "3 Dee", "4 Eve", "5 Bea"}},
        {"upBtn", {"1 Ann", "2 Cat", "3 Dee", "4 Bea", "5 Eve"}},
    };
    for (const auto& [button, order] : moves) {
        scorer->tap(button);
        EXPECT_EQ(rows(), order);
    }
    // The left hand set for Bea went along with her to the fourth row; Cat, now in the second,
    // still bats right.
    EXPECT_EQ(page.inRow(3, "batToggleSwitch").property("text"), "LHB");
    EXPECT_EQ(page.inRow(1, "batToggleSwitch").property("text"), "RHB");
    // Bea is still the picked row after the moves, so she becomes the keeper.
    scorer->tap("wkprBtn");
    page.next();

    const MatchFixture& saved = QSWizardModel::getInstance()->matchFixture;
    EXPECT_THAT(storedSide(saved.id, saved.teamTour1Id),
                ElementsAre("1 Ann RHB RAB", "2 Cat RHB LAB", "3 Dee RHB RAB sub", "4 Bea LHB RAB",
                            "5 Eve RHB RAB"));
    EXPECT_EQ(saved.Team1CaptainName, "Ann");
    EXPECT_EQ(saved.Team1WicketKeeper, "Bea");
    // The wizard now shows the second side, which must start without the captain of the first.
    EXPECT_EQ(scorer->text("cplbl"), "Not Set");
    EXPECT_EQ(rows().last(), "11 Hill End 11");
}

TEST_F(WizardTest, ASideNeedsACaptainAKeeperAndTwoPlayers)
{
    goToStep(2);
    const auto styles = [this] {
        return QVariantList{scorer->find("cplbl").property("styleName"),
                            scorer->find("wcklbl").property("styleName")};
    };
    for (const int step : {2, 3}) {
        SCOPED_TRACE(step);
        const qsizetype listed = count("matchplayers");
        // No row is picked yet, so the button can only turn its own label red.
        scorer->tap("cptnBtn");
        EXPECT_EQ(styles(), (QVariantList{"redalert", "h4"}));
        // The refusal here has no message; the two red labels say what is missing.
        EXPECT_THAT(refusal(), IsEmpty());
        EXPECT_EQ(styles(), (QVariantList{"redalert", "redalert"}));

        page.fillSide({.players = {"Ann", "Bea"}, .substitutes = {"Cat"}});
        EXPECT_EQ(styles(), (QVariantList{"h4", "h4"}));
        // Removing the player who is captain and keeper must clear both roles as well.
        scorer->tap("removeBtn");
        EXPECT_EQ(scorer->text("cplbl"), "Not Set");
        EXPECT_EQ(scorer->text("wcklbl"), "Not Set");

        scorer->tap("cptnBtn");
        scorer->tap("wkprBtn");
        // One player and a substitute remain. Both roles are filled again, so the number of
        // players is the one thing left to refuse.
        EXPECT_THAT(refusal(), ElementsAre("A side needs two players who are not substitutes."));
        EXPECT_EQ(count("matchplayers"), listed);

        page.fillSide({.players = {"Ann", "Bea"}});
        page.next();
    }
}

TEST_F(WizardTest, AFullSquadScrollsAndKeepsItsSubstitutes)
{
    // Numbers 1 to 11 go in as players and 12 to 15 as substitutes, more than the eleven that the
    // wizard proposes.
    for (int number = 1; number <= 15; ++number)
        (number <= 11 ? match.teams[0].players : match.teams[0].substitutes)
            .append("No " + QString::number(number));
    page.setUp(match);

    const QStringList side = storedSide(1, fixture(1).teamTour1Id);
    // From index 10 on come the last player and the four substitutes, whose order and mark must
    // hold at the end of a long list.
    EXPECT_THAT(side.mid(10),
                ElementsAre("11 No 11 RHB RAB", "12 No 12 RHB RAB sub", "13 No 13 RHB RAB sub",
                            "14 No 14 RHB RAB sub", "15 No 15 RHB RAB sub"));
}

TEST_F(WizardTest, TheGroundNeedsItsEndsAndTheTossBothChoices)
{
    goToStep(4);
    EXPECT_THAT(refusal(), ElementsAre("Enter valid ground name.", "Select Bowling End 1.",
                                       "Select Bowling End 2."));
    fill(4);
    page.next();

    scorer->tap("team1");
    EXPECT_EQ(scorer->text("decnLbl"), "Riverside won the Toss ");
    // With a winner but no decision the match must not start; the toss page stays, and the next
    // taps go on there.
    scorer->tap("finishBtn");
    scorer->tap("dfieldBtn");
    scorer->tap("team2");
    EXPECT_EQ(scorer->text("decnLbl"), "Hill End won the Toss and decided to Field");
    // The second tap of a double tap must do no harm while the set-up is finishing.
    scorer->doubleTap("finishBtn");
    EXPECT_TRUE(active<ScoreMasterView>());
    EXPECT_EQ(fixture(1).tossDecision, "Field");
}

TEST_F(WizardTest, AStepThatFailsLeavesNoTraceAndCanBeSentAgain)
{
    // Each fails at the last row of its step.
    const QString failures[] = {
        "INSERT ON matchfixtures",
        "UPDATE ON matchfixtures",
        "UPDATE ON matchfixtures",
        "UPDATE ON matchfixtures WHEN (SELECT COUNT(*) FROM personcategoryinfo WHERE "
        "person_category_id = 5)",
        "UPDATE ON matchfixtures",
    };
    goToStep(1);
    for (int step = 1; const QString& failure : failures) {
        fill(step++);
        // Taken after filling and before sending, so any difference found later comes from the
        // failed step.
        const auto before = wholeFile();
        database.query("CREATE TRIGGER failure BEFORE " + failure +
                       " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        scorer->tap("nextBtn");
        // The scorer reads the same text that is logged, and it is logged once.
        EXPECT_THAT(warnings.take(), ElementsAre(scorer->text("contentLbl")));
        scorer->tap("Ok");
        database.query("DROP TRIGGER failure");
        // The rows that the step wrote before the trigger stopped it must be gone again.
        EXPECT_EQ(wholeFile(), before);
        // Nothing is filled in again: the page keeps its entries, and the same step now passes.
        page.next();
    }

    EXPECT_TRUE(active<ScoreMasterView>());
    EXPECT_EQ(fixture(1).tournament_name, "County Cup");
    EXPECT_EQ(fixture(1).ground_name, "Mill Lane");
}

TEST_F(WizardTest, AMatchThatWillNotOpenDoesNotTrapTheScorer)
{
    goToStep(5);
    fill(5);
    // The last step can still save the toss without this table, but the match cannot then be
    // opened for scoring.
    database.query("DROP TABLE ballbyballdetail");
    scorer->tap("nextBtn");
    EXPECT_THAT(warnings.take(), SizeIs(1));
    scorer->tap("Ok");

    // The wizard is back at its first step and no longer under way, so the home button works.
    EXPECT_EQ(scorer->text("pageTitle"), "Tournament Info");
    scorer->tap("homeBtn");
    EXPECT_TRUE(active<HomeView>());
    // Home cannot tell whether the match can be scored, and says why.
    EXPECT_EQ(scorer->dialogTitle(), "Something went wrong");
    EXPECT_THAT(warnings.take().join('\n').toStdString(), HasSubstr("no such table"));
    // The set-up itself was stored; what failed was the opening after it.
    EXPECT_EQ(fixture(1).tossDecision, "Bat");
}

} // namespace
} // namespace ui
