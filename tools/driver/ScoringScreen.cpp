/*
 * Turns the steps of a replay into taps on the field view, and reads the cards back through the
 * same driver. A ball is entered in the order extras, dismissal, runs, and the dialogs that open
 * on the way are answered as they come. What is on the screen decides the path: the open dialog,
 * the lit toggles and the names at the crease are read afresh instead of being remembered. Most
 * actions end by requiring that no dialog is left, so a refusal surfaces in the action that caused
 * it.
 */
#include "driver/ScoringScreen.h"

#include "delivery/Out.h"
#include "ui/kit/stage/Popup.h"

using namespace Qt::StringLiterals;
using delivery::Out;
using replay::End;

namespace driver {
namespace {

using Controls = QList<std::pair<QString, QString>>;

// Pairs the name that a replay gives an extra with the control to tap for it.
const Controls extraToggles{
    {u"NB"_s, u"lblNB"_s}, {u"WD"_s, u"lblWD"_s}, {u"B"_s, u"lblByes"_s}, {u"LB"_s, u"lblLB"_s}};

// The second of each pair is compared whole by scene::named(), so it has to match the row letter
// for letter.
const Controls dismissalRows{
    {Out::OUT_BOWLED, u"BOWLED"_s},
    {Out::OUT_CAUGHT, u"CAUGHT"_s},
    {Out::OUT_CAUGHT_AND_BOWLED, u"CAUGHT AND BOWLED"_s},
    {Out::OUT_LBW, u"LBW"_s},
    {Out::OUT_ST, u"STUMP"_s},
    {Out::OUT_RO, u"RUN OUT"_s},
    {Out::OUT_HIT_WICKET, u"HIT WICKET"_s},
    {Out::OUT_HANDLE_BALL, u"HANDLE BALL"_s},
    {Out::OUT_HIT_BALL_TWICE, u"HIT BALL TWICE"_s},
    {Out::OUT_OBTRUCT_FIELD, u"OBTRUCT FIELD"_s},
    {Out::OUT_TIMEDOUT, u"TIMEDOUT"_s},
};

const Controls retirementButtons{{Out::OUT_RETIRED_OUT, u"Out"_s},
                                 {Out::OUT_RETIRED_NOT_OUT, u"Not out"_s},
                                 {Out::OUT_RETIRED_HURT, u"Hurt"_s}};

// The index is the number of runs, from 0 to 6.
const QStringList runButtons{u"scbtnZero"_s, u"scbtnOne"_s,  u"scbtnTwo"_s, u"scbtnThree"_s,
                             u"scbtnFour"_s, u"scbtnFive"_s, u"scbtnSix"_s};

// An unknown name throws, so that a replay stops there instead of going on without the tap.
QString controlFor(const Controls& controls, const QString& name)
{
    const auto found = std::ranges::find(controls, name, &Controls::value_type::first);
    if (found == controls.end())
        throw DriverError(u"The screen has no control for \"%1\"."_s.arg(name));
    return found->second;
}

/// The object name of the dialog that is open, or the empty text.
QString openDialog()
{
    const ui::Popup* dialog = ui::Stage::current().topPopup();
    return dialog ? dialog->objectName() : QString();
}

} // namespace

QString ScoringScreen::figure(const QString& card)
{
    return _scorer.text(u"contentField"_s, card);
}

QString ScoringScreen::batsman(End end)
{
    return _scorer.text(u"nameField"_s, end == End::Striker ? u"holderstr"_s : u"holdernstr"_s);
}

QString ScoringScreen::bowler()
{
    return _scorer.text(u"nameField"_s, u"bowlerCard"_s);
}

QStringList ScoringScreen::litToggles()
{
    // Each of these has to be on the screen exactly once, or find() throws.
    QStringList toggles{u"lblNB"_s, u"lblWD"_s, u"lblByes"_s, u"lblLB"_s, u"lblPnt"_s, u"lblOut"_s};
    toggles.removeIf(
        [this](const QString& name) { return !_scorer.find(name).property("selected").toBool(); });
    return toggles;
}

void ScoringScreen::ball(const replay::Ball& ball)
{
    // The pad would ignore the runs without a word.
    if (batsman(End::Striker).isEmpty() || batsman(End::NonStriker).isEmpty())
        throw DriverError(u"A batsman is missing."_s);

    // The extras and the dismissal are set before the runs, since the runs are what sends a ball
    // that still waits for them.
    enterExtras(ball);
    if (ball.out)
        enterDismissal(*ball.out, ball.fielder);
    else if (!ball.fielder.isEmpty())
        throw DriverError(u"The pad asks for a fielder only with a dismissal."_s);

    // After a dismissal the out toggle tells whether the pad still waits for runs. If it is dark,
    // the ball has gone already, and runs in the replay could no longer be entered.
    if (!ball.out || litToggles().contains(u"lblOut"))
        enterRuns(ball);
    else if (ball.runs != 0)
        throw DriverError(u"The pad sends \"%1\" without runs."_s.arg(ball.out->kind));
}

void ScoringScreen::enterExtras(const replay::Ball& ball)
{
    // The pad refuses a wide once byes are lit.
    QStringList extras = ball.extras;
    // Extras B and WD are tapped as WD and then B; the others keep their order.
    std::stable_partition(extras.begin(), extras.end(),
                          [](const QString& extra) { return extra == u"WD"; });
    for (const QString& extra : std::as_const(extras)) {
        _scorer.tap(controlFor(extraToggles, extra));
        // The title is empty when no dialog is open, so the question is answered only if it was
        // asked.
        if (_scorer.dialogTitle() == u"No Ball")
            answer(ball.overstep);
    }
    if (ball.penalty) {
        _scorer.tap(u"lblPnt"_s);
        _scorer.tap(u"rdBallBowled"_s);
        answer(true);
    }
    requireNoDialog();
}

void ScoringScreen::enterDismissal(const replay::Departure& out, const QString& fielder)
{
    _scorer.tap(u"lblOut"_s);
    _scorer.tap(controlFor(dismissalRows, out.kind), u"outList"_s);
    answer(true);
    // The pad does not ask who is out for every kind. Where it does not, the striker goes, and a
    // replay that names the other end cannot be entered.
    if (openDialog() == u"popWinBatsman")
        chooseBatsman(out.end);
    else if (out.end != End::Striker)
        throw DriverError(u"The pad gives \"%1\" to the striker."_s.arg(out.kind));

    if (openDialog() == u"popWinFielder") {
        if (!fielder.isEmpty())
            _scorer.tap(fielder, u"Fielderslist"_s);
        // Without a fielder the dialog is declined.
        answer(!fielder.isEmpty());
    }
    requireNoDialog();
}

void ScoringScreen::enterRuns(const replay::Ball& ball)
{
    // The buttons end at 6, so 7 runs or more are typed into the field and sent with Return.
    if (ball.runs >= runButtons.size()) {
        _scorer.enter(u"txtOthers"_s, QString::number(ball.runs));
        _scorer.press(Qt::Key_Return);
    } else {
        _scorer.tap(runButtons.value(ball.runs));
    }

    if (const QString asked = _scorer.dialogTitle();
        asked == u"Is Boundary ?" || asked == u"Is Six ?") {
        // Byes have no shot to go by, so with them the answer is yes whenever the pad asks.
        const bool byes = ball.extras.contains(u"B") || ball.extras.contains(u"LB");
        answer(byes || ball.shot == u"Fours" || ball.shot == u"Sixes");
    }
    requireNoDialog();
}

void ScoringScreen::retire(const replay::Departure& retirement)
{
    _scorer.tap(controlFor(retirementButtons, retirement.kind), u"retierCard"_s);
    chooseBatsman(retirement.end);
    requireNoDialog();
}

void ScoringScreen::penalty(const QString& team)
{
    _scorer.tap(u"lblPnt"_s);
    _scorer.tap(u"rdBallNotBowled"_s);
    _scorer.tap(team, u"penaltyList"_s);
    answer(true);
    requireNoDialog();
}

void ScoringScreen::nextBowler(const QString& name)
{
    // When the bowler is already named nothing is tapped, and the call may be repeated freely.
    if (bowler() != name)
        chooseBowler(name, u"ReplaceBowler"_s);
}

void ScoringScreen::overWasBy(const QString& name)
{
    chooseBowler(name, u"UpdateBowler"_s);
}

void ScoringScreen::changeBatsman(End end, const QString& name)
{
    _scorer.twoFingerTap(end == End::Striker ? u"strikerName"_s : u"nonstrikerName"_s);
    _scorer.tap(name, u"Battinglist"_s);
    // The dialog offers either an update or a replacement, and the button to press follows from
    // which it shows.
    _scorer.tap(_scorer.sees(u"BatUpdate"_s) ? u"cmdBattingUpdate"_s : u"cmdBattingReplace"_s);
    requireNoDialog();
}

void ScoringScreen::batsmen(const QStringList& names)
{
    for (const QString& name : names) {
        // Read again for each name, since the change before may have altered it. With C and D at
        // the crease and A and B wanted, A replaces the striker C; then A is found among the
        // names, so B replaces D.
        const QString striker = batsman(End::Striker);
        if (name != striker && name != batsman(End::NonStriker))
            changeBatsman(names.contains(striker) ? End::NonStriker : End::Striker, name);
    }
}

void ScoringScreen::strike(const QString& name)
{
    if (batsman(End::NonStriker) == name)
        _scorer.tap(u"swapBtn"_s);
    // Covers both a swap that did not happen and a name that is at neither end.
    if (batsman(End::Striker) != name)
        throw DriverError(u"%1 cannot be given the strike."_s.arg(name));
}

void ScoringScreen::undo()
{
    _scorer.tap(u"Undo"_s, u"topButs"_s);
    requireNoDialog();
}

void ScoringScreen::addBall()
{
    _scorer.tap(u"Add a ball"_s, u"topButs"_s);
    requireNoDialog();
}

void ScoringScreen::endOver()
{
    _scorer.tap(u"Over"_s, u"endCard"_s);
    answer(true);
    requireNoDialog();
}

void ScoringScreen::endInnings()
{
    _scorer.tap(u"Innings"_s, u"endCard"_s);
    answer(true);
    // A second question may follow the first, and it is accepted as well.
    if (openDialog() == u"popWinInnings")
        answer(true);
    // The one dialog that may stay open, because endMatch() carries on from it.
    if (openDialog() != u"endMatchWin")
        requireNoDialog();
}

void ScoringScreen::followOn()
{
    _scorer.tap(u"Innings"_s, u"endCard"_s);
    answer(true);
    // The follow-on is chosen in place of the second answer that endInnings() gives.
    _scorer.tap(u"follow"_s);
    requireNoDialog();
}

void ScoringScreen::endMatch(const QString& winner, const QString& player)
{
    // endInnings() may have left the dialog open, and then the tap that opens it is left out.
    if (openDialog() != u"endMatchWin")
        _scorer.tap(u"Match"_s, u"endCard"_s);
    _scorer.tap(winner, u"teams"_s);
    _scorer.tap(player, u"manOfTheMatch"_s);
    answer(true);
    requireNoDialog();
}

void ScoringScreen::chooseBatsman(End end)
{
    // The striker stands in the first row of the list and the other batsman in the second.
    _scorer.tap(_scorer.row(u"BatsmanList"_s, end == End::Striker ? 0 : 1));
    answer(true);
}

void ScoringScreen::chooseBowler(const QString& name, const QString& button)
{
    _scorer.tap(u"editBowlerBtn"_s);
    _scorer.tap(name, u"bowlerList"_s);
    _scorer.tap(button);
    requireNoDialog();
}

void ScoringScreen::answer(bool yes)
{
    // Looked for in the topmost dialog if one is open; when no such button is found, find()
    // throws.
    _scorer.tap(yes ? u"ok"_s : u"can"_s);
}

void ScoringScreen::requireNoDialog()
{
    // With a dialog open, texts() reads that dialog alone, so the error carries its message.
    if (ui::Stage::current().topPopup())
        throw DriverError(u"The screen says: %1"_s.arg(_scorer.texts().join(u" | ")));
}

} // namespace driver
