/*
 * Carries out each scripted action as taps on a running main window. Actions go through act, which
 * lets the application settle and turns a logged warning into an error. Those that leave the
 * scoring view and return to it go through actAwayFromField, which also restores an over that was
 * being kept open. A correction first looks its ball up in the store, to learn where the over edit
 * shows it.
 */
#include "replay/TapHands.h"

#include "driver/OverEditPage.h"
#include "driver/WizardPage.h"
#include "scoring/state/ScoreboardModel.h"
#include "store/match/BallByBall.h"
#include "ui/kit/dialogs/Constants.h"

using namespace Qt::StringLiterals;

namespace replay {
namespace {

/// Where the over edit lists a ball.
struct Place {
    QString side;
    // Counted from 1 among the innings this side batted: for a side that batted in innings 1 and
    // 3, a ball of innings 3 gives 2.
    int inningsOfSide = 0;
    int over = 0; ///< counted from 1
    // Counted from 0 within the over.
    int row = 0;
};

/// A script names a ball by a number that no screen shows, so the hands look it up in the book.
Place placeOf(const Correction& correction)
{
    using store::BallByBall;
    // The match comes from the live state, so the ball has to belong to the one now being scored.
    const scoring::ScoreboardState& state = scoring::liveState();
    const QList<BallByBall> balls =
        store::BallByBallManager().getballByBallDetails(state.matchFixture.id, correction.innings);
    const auto ball = std::ranges::find(balls, correction.ball, &BallByBall::ballNo);
    if (ball == balls.end())
        throw platform::Error(u"That ball is not stored."_s);

    // The whole part counts the overs before this one: 3.4 gives 3, hence over 4.
    const auto overOf = [](const BallByBall& row) {
        return delivery::Util::getWhole(row.overNo.toDouble()) + 1;
    };
    const auto countsForSide = [&ball](const delivery::Innings& innings) {
        return innings.battingTeam == ball->teamId && innings.inningsNo <= ball->innings;
    };
    // The row is the number of earlier balls in the same over, so the fourth one listed gets row
    // 3.
    return {ball->battingTeamName,
            static_cast<int>(std::ranges::count_if(state.arrInnings, countsForSide)), overOf(*ball),
            static_cast<int>(std::ranges::count(balls.begin(), ball, overOf(*ball), overOf))};
}

/// The values that the correction names, by the field of the over edit that takes each.
QMap<QString, std::optional<QString>> fieldsOf(const Correction& correction)
{
    using namespace ui::Constants;
    // An empty value means the field stays as it is. Runs of 0 are still a value and become "0".
    return {{EDIT_TYPE_BOWLER, correction.bowler},
            {EDIT_TYPE_BATSMAN, correction.striker},
            {EDIT_TYPE_FIELDER, correction.fielder},
            {EDIT_TYPE_SHOT, correction.shot},
            {EDIT_TYPE_SCORE,
             correction.runs ? std::optional(QString::number(*correction.runs)) : std::nullopt}};
}

driver::WizardPage::Side wizardSide(const Side& side)
{
    return {side.name, side.players, side.substitutes};
}

} // namespace

// Members are built in declaration order, so the warning log exists before the database and window
// do, and a warning during start-up fails the constructor.
TapHands::TapHands(const QString& database) : _window(store::InitDatabase(database))
{
    requireNoWarning();
}

void TapHands::requireNoWarning()
{
    if (const QStringList warnings = _warnings.take(); !warnings.isEmpty())
        throw platform::Error(warnings.join(u'\n'));
}

// Settling belongs to the attempt, so a driver error there is handled like one from a tap. Other
// exceptions pass straight through, and the last check fails taps that worked but logged a
// warning.
void TapHands::act(const std::function<void()>& taps)
{
    try {
        taps();
        _scorer.settle();
    } catch (const driver::DriverError&) {
        requireNoWarning(); // It is the likelier cause.
        throw;
    }
    requireNoWarning();
}

/// A new field view closes an over of six balls, also one that the scorer was keeping open.
void TapHands::actAwayFromField(const std::function<void()>& taps)
{
    act([&] {
        // Without an overcard on screen the text stays empty and no ball is added. Going from
        // "4.6" to "5.0" adds one; an unchanged "4.6" does not.
        const QString overs = _scorer.sees(u"overcard"_s) ? _field.overs() : QString();
        taps();
        if (_field.overs() != overs && overs.endsWith(u".6"))
            _field.addBall();
    });
}

void TapHands::setUp(const MatchSetup& setup)
{
    act([&] {
        driver::WizardPage(_scorer).setUp(
            {.version = setup.version,
             .overs = setup.overs,
             .teams = {wizardSide(setup.teams[0]), wizardSide(setup.teams[1])},
             .toss = setup.toss,
             .decision = setup.decision});
    });
}

void TapHands::reopen()
{
    actAwayFromField([this] {
        _scorer.tap(u"homeBtn"_s);
        // Opens the last match listed: rows count from 0, so of three matches it taps row 2.
        const int matches = _scorer.find(u"recentMatches"_s).property("count").toInt();
        _scorer.tap(_scorer.row(u"recentMatches"_s, matches - 1));
        _scorer.tap(u"openBtn"_s);
    });
}

void TapHands::ball(const Ball& ball)
{
    act([&] { _field.ball(ball); });
}

void TapHands::bowler(const QString& name)
{
    act([&] { _field.nextBowler(name); });
}

void TapHands::overWasBy(const QString& name)
{
    act([&] { _field.overWasBy(name); });
}

void TapHands::batsmen(const QStringList& names)
{
    act([&] { _field.batsmen(names); });
}

void TapHands::strike(const QString& name)
{
    act([&] { _field.strike(name); });
}

void TapHands::retire(const Departure& retirement)
{
    act([&] { _field.retire(retirement); });
}

void TapHands::penalty(const QString& team)
{
    act([&] { _field.penalty(team); });
}

void TapHands::undo()
{
    act([this] { _field.undo(); });
}

void TapHands::addBall()
{
    act([this] { _field.addBall(); });
}

void TapHands::endOver()
{
    act([this] { _field.endOver(); });
}

void TapHands::endInnings()
{
    act([this] {
        _field.endInnings();
        // The end-of-match dialog has opened by itself, and is the business of another action.
        if (_window.topPopup())
            _scorer.tap(u"can"_s);
    });
}

void TapHands::followOn()
{
    act([this] { _field.followOn(); });
}

void TapHands::correct(const Correction& correction)
{
    // Looked up before the first tap, so an unknown ball fails while the scoring view is still
    // untouched.
    const Place place = placeOf(correction);
    const auto fields = fieldsOf(correction);
    actAwayFromField([&] {
        _scorer.tap(u"Edit a bowl"_s);
        driver::OverEditPage page(_scorer);
        page.pickSide(place.side);
        if (page.asksForInnings())
            page.pickInnings(place.inningsOfSide);
        page.pickOver(place.over);
        page.touch(place.row, u"overNo"_s);
        for (const auto& [field, value] : fields.asKeyValueRange()) {
            if (value)
                page.change(place.row, field, *value);
        }
        page.update();
        // The taps have to finish on the scoring view, because actAwayFromField reads the overs
        // there next.
        _scorer.tap(u"backBtn"_s);
    });
}

void TapHands::endMatch(const QString& winner, const QString& player)
{
    act([&] { _field.endMatch(winner, player); });
}

} // namespace replay
