/*
 * Runs each seed through bouts of 100 inputs drawn from one seeded generator, then checks after
 * each bout that the application still works. Recovery goes in a fixed order: getToTheField closes
 * dialogs, completes a half-done wizard and finds a match, and scoreABall then needs the scoring
 * button that this leaves on the screen. Log warnings and the audit are judged last, so they cover
 * the recovery as well as the random inputs. The database, not the screen, decides whether a ball
 * was scored.
 */
#include "driver/Scene.h"
#include "driver/ScoringScreen.h"
#include "driver/WizardPage.h"
#include "support/ApplicationTest.h"
#include "support/Audit.h"
#include "support/Scorebook.h"
#include "ui/kit/stage/Popup.h"

#include <QRegularExpression>
#include <QTest>

#include <random>

namespace {

using namespace Qt::StringLiterals;
using support::TemporaryDatabase;

/// Taps and keys at random, all over the application. After each bout a scorer takes over, and must
/// be able to get from wherever that ended to one more stored ball.
class RandomTaps : public support::ApplicationTest, public testing::WithParamInterface<unsigned> {
protected:
    static constexpr int inputsABout = 100;

    // Both kinds of match are stored before the restart, so that getToTheField has recent matches
    // to open.
    RandomTaps()
    {
        for (const QString& version : {support::limitedOvers, support::multiDay})
            replay::storeMatch(support::sidesAAndB(version, 5));
        restart();
    }

    // Gives 0 to count - 1. The count must not be zero, so a list handed to oneOf must have an
    // entry.
    int upTo(qsizetype count) { return static_cast<int>(_random() % count); }
    auto oneOf(const auto& list) { return list[upTo(list.size())]; }

    QPointF anyPointOf(const QQuickItem& item)
    {
        // The offsets run from 0 to 99 hundredths of the size, so the point never lies on the
        // right or bottom edge: an item 200 wide is hit between 0 and 198.
        return item.mapToScene({item.width() * upTo(100) / 100, item.height() * upTo(100) / 100});
    }

    QPointF onAnyControl()
    {
        // While a popup is open, only its own controls are picked from.
        QQuickItem& top = window->topPopup() ? *window->topPopup() : *window->content();
        const auto controls = driver::scene::select(top, driver::scene::takesTouch);
        if (controls.isEmpty())
            return anyPointOf(top);
        // Left to itself, chance would leave every screen before it had got anywhere.
        static const QRegularExpression leaves(u"^(home|qs|back)Btn$"_s);
        const QQuickItem* control = oneOf(controls);
        // A button that leaves the screen is kept once in five draws; otherwise another control is
        // drawn, which may be the same one again.
        while (control->objectName().contains(leaves) && upTo(5) != 0)
            control = oneOf(controls);
        return anyPointOf(*control);
    }

    void anyInput()
    {
        // Tab stands twice, which gives it two chances in nine.
        static const QList keys{Qt::Key_Tab,    Qt::Key_Tab,    Qt::Key_Backtab,
                                Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space,
                                Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Backspace};
        static const QStringList words{"0", "7", "12", "A", "a2", " ", "O'Neil", "<b>x</b>", "é%"};
        static const QList<QSize> sizes{{1024, 768}, {1280, 800}, {1920, 1200}};

        scorer->settle();
        // Each step of kind is half a percent: 0 to 155 makes 78% taps on controls, while 199
        // alone, one input in 200, resizes the window.
        const int kind = upTo(200);
        if (kind < 156)
            scorer->tapAt(onAnyControl());
        else if (kind < 164)
            scorer->tapAt(anyPointOf(*window->contentItem()));
        else if (kind < 172)
            QTest::mouseDClick(window.get(), upTo(2) ? Qt::LeftButton : Qt::RightButton, {},
                               onAnyControl().toPoint());
        else if (kind < 190)
            scorer->press(oneOf(keys));
        else if (kind < 196)
            scorer->type(oneOf(words));
        else if (kind < 199)
            (void)scorer->screenshot();
        else
            scorer->resize(oneOf(sizes));
    }

    /// Nothing may have been logged but the refusal of something that cannot be.
    void expectOnlyRefusals()
    {
        static const QRegularExpression refusal(
            u"cannot be opened|tenth fair ball|bat on after he was out|has already batted"_s);
        for (const QString& warning : warnings.take())
            EXPECT_TRUE(warning.contains(refusal)) << warning.toStdString();
    }

    void closeDialogs()
    {
        for (int dialog = 0; dialog < 4 && window->topPopup(); ++dialog)
            scorer->press(Qt::Key_Escape);
        ASSERT_EQ(window->topPopup(), nullptr) << scorer->dialogTitle().toStdString();
    }

    // Each step is done only if its page shows, so this can start from any page of the wizard, and
    // does nothing elsewhere.
    void finishWizard()
    {
        driver::WizardPage wizard(*scorer);
        while (scorer->sees("lst")) {
            scorer->enter("newplName", "Somebody");
            scorer->press(Qt::Key_Return);
            wizard.fillSide({.players = {"One", "Two", "Three", "Four"}});
            wizard.next();
        }
        if (scorer->sees("groundName")) {
            wizard.fillGround("Mill Lane");
            wizard.next();
        }
        if (scorer->sees("dbatBtn")) {
            scorer->tap("team1");
            scorer->tap("dbatBtn");
            wizard.next();
        }
    }

    void getToTheField()
    {
        closeDialogs();
        finishWizard();
        if (scorer->sees("backBtn"))
            scorer->tap("backBtn");
        if (scorer->sees("scbtnOne"))
            return;
        scorer->tap("homeBtn");
        // Rows are tried from the top until one opens with the scoring button in sight.
        for (int row = 0; !scorer->sees("scbtnOne"); ++row) {
            scorer->tap(scorer->row("recentMatches", row));
            scorer->tap("openBtn");
            closeDialogs();
        }
    }

    static qsizetype ballsStored()
    {
        return TemporaryDatabase::query("SELECT id FROM ballbyballdetail").size();
    }

    /// The over may be full, or the side all out, even before its first ball.
    void scoreABall()
    {
        driver::ScoringScreen screen(*scorer);
        const std::function<void()> remedies[] = {
            [] {}, [&] { screen.endOver(); }, [&] { screen.undo(); }, [&] { screen.endInnings(); },
            [this] { setUpAnother(); }};
        // The remedies add up, each tried on what the last one left, from doing nothing to a whole
        // new match.
        for (const auto& remedy : remedies) {
            remedy();
            closeDialogs();
            // Counted after the remedy, since undo may take a ball away: if it leaves 11, the tap
            // must make 12.
            const qsizetype before = ballsStored();
            scorer->tap("scbtnOne");
            if (ballsStored() == before + 1)
                return;
            closeDialogs();
        }
        FAIL() << "a dead end: " << scorer->texts().join(u" | ").toStdString();
    }

    /// Takes a new match through the first step, which chance alone would hardly pass.
    void beginAnother()
    {
        driver::WizardPage wizard(*scorer);
        scorer->tap("qsBtn");
        // The counter gives each new match a home side of its own name: Side 1, then Side 2.
        wizard.fillTournament({.version = upTo(2) ? support::limitedOvers : support::multiDay,
                               .teams = {{{u"Side %1"_s.arg(++_matches)}, {"Visitors"}}}});
        for (QQuickItem* button : driver::scene::named(*window->content(), "dropPickBtn"))
            scorer->tap(*button);
        wizard.next();
    }

    void setUpAnother()
    {
        beginAnother();
        finishWizard();
    }

private:
    std::mt19937 _random{GetParam()};
    int _matches = 0;
};

/// A longer run can be asked for with TALLYO_TAPS, the number of inputs for each seed. With
/// TALLYO_KEEP, the databases are kept under that name.
TEST_P(RandomTaps, BreakNothingAndLeadToNoDeadEnd)
{
    // Unset or smaller values give 600, which is 6 bouts. The division drops any remainder, so 650
    // also gives 6.
    const int inputs = std::max(600, qEnvironmentVariableIntValue("TALLYO_TAPS"));
    for (int bout = 0; bout < inputs / inputsABout && !HasFailure(); ++bout) {
        SCOPED_TRACE(testing::Message() << "bout " << bout);
        // Bouts 3, 9, 15 and so on start inside the wizard, so that random inputs reach its later
        // pages.
        if (bout % 6 == 3)
            beginAnother();
        for (int input = 0; input < inputsABout; ++input)
            anyInput();

        getToTheField();
        scoreABall();
        expectOnlyRefusals();
        EXPECT_THAT(support::audit(), testing::IsEmpty());
    }
    // The seed is added to the name, so "run" gives run0 to run3. QFile::copy does not overwrite a
    // file that is already there.
    if (const QString copy = qEnvironmentVariable("TALLYO_KEEP"); !copy.isEmpty())
        QFile::copy(database.path(), copy + QString::number(GetParam()));
}

// The end of the range is left out: the seeds are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomTaps, testing::Range(0U, 4U));

} // namespace
