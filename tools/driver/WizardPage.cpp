/*
 * Works the quick-start wizard through the touch driver, one step at a time. Each fill method
 * expects its own step to be on the screen and does not leave it; next() leaves it and throws if
 * the wizard stays. The whole path is the tournament, the two sides in turn, the ground and the
 * toss.
 */
#include "driver/WizardPage.h"

#include "driver/Scene.h"

using namespace Qt::StringLiterals;

namespace driver {

void WizardPage::setUp(const Match& match)
{
    _scorer.tap(u"qsBtn"_s);
    fillTournament(match);
    next();
    for (const Side& side : match.teams) {
        fillSide(side);
        next();
    }
    fillGround(match.ground);
    next();
    fillToss(match.toss, match.decision);
    next();
}

void WizardPage::fillTournament(const Match& match)
{
    _scorer.enter(u"tournamentName"_s, match.tournament);
    for (const QString& field : {u"startDate"_s, u"endDate"_s, u"matchStartDate"_s})
        setDate(field, match.start);
    _scorer.enter(u"team1"_s, match.teams[0].name);
    _scorer.enter(u"team2"_s, match.teams[1].name);

    // The button may show only the beginning of the version's name. Any other text is taken for
    // the other version, and one tap switches it.
    if (!match.version.startsWith(_scorer.text(u"tourVersion"_s)))
        _scorer.tap(u"tourVersion"_s);
    // The field that is enabled decides between overs and days, so this must come after the
    // version is chosen.
    if (_scorer.find(u"overs"_s).isEnabled())
        _scorer.enter(u"overs"_s, QString::number(match.overs));
    else
        _scorer.enter(u"daysTI"_s, QString::number(match.days));
}

void WizardPage::fillSide(const Side& side)
{
    const auto rows = [this] { return _scorer.find(u"lst"_s).property("count").toInt(); };
    // Without players the wizard's own list stays, and the substitutes are added below it.
    if (!side.players.isEmpty()) {
        _scorer.tap(inRow(0));
        for (int left = rows(); left > 0; --left)
            _scorer.tap(u"removeBtn"_s);
    }

    _scorer.tap(u"newplName"_s);
    for (const QString& name : side.players + side.substitutes) {
        // A refused name shows only in the row count, which then stays the same.
        const int before = rows();
        // The wizard takes a name of one letter only with a blank beside it.
        _scorer.type(name.leftJustified(2));
        _scorer.press(Qt::Key_Return);
        if (rows() == before)
            throw DriverError(u"The wizard does not take the name \"%1\"."_s.arg(name));
    }
    // The substitutes were typed last, so they are the last rows: of 13 rows with 2 substitutes,
    // rows 11 and 12 are marked.
    for (int row = rows() - static_cast<int>(side.substitutes.size()); row < rows(); ++row)
        _scorer.tap(inRow(row, u"substitute"_s));

    _scorer.tap(inRow(0));
    _scorer.tap(u"cptnBtn"_s);
    _scorer.tap(u"wkprBtn"_s);
}

void WizardPage::fillGround(const QString& name)
{
    _scorer.enter(u"groundName"_s, name);
    _scorer.enter(u"bend1"_s, u"Pavilion End"_s);
    _scorer.enter(u"bend2"_s, u"River End"_s);
}

void WizardPage::fillToss(const QString& winner, const QString& decision)
{
    for (const QString& button : {u"team1"_s, u"team2"_s, u"dbatBtn"_s, u"dfieldBtn"_s}) {
        if (_scorer.text(button) == (button.startsWith(u"team") ? winner : decision))
            _scorer.tap(button);
    }
}

void WizardPage::next()
{
    // The tap may destroy the button along with its step, and the QPointer then turns null instead
    // of dangling.
    const QPointer<QQuickItem> button = &_scorer.find(u"nextBtn"_s);
    _scorer.tap(*button);
    _scorer.settle();
    if ((button && button->isVisible()) || !_scorer.dialogTitle().isEmpty())
        throw DriverError(u"The wizard does not go on. It reads: "_s +
                          _scorer.texts().join(u" | "));
}

void WizardPage::setDate(const QString& field, const QDateTime& moment)
{
    _scorer.tap(field);
    const QDateTime local = moment.toLocalTime();
    // Every spin reads the shown date again, so the days are counted from the date that the year
    // and month have left.
    spin(
        u"year"_s, [](const QDateTime& at) { return at.date().year(); }, local);
    spin(
        u"month"_s, [](const QDateTime& at) { return at.date().month(); }, local);
    spin(
        u"day"_s, [](const QDateTime& at) { return at.date().day(); }, local);
    if (_scorer.sees(u"hour"_s)) {
        spin(
            u"hour"_s, [](const QDateTime& at) { return at.time().hour(); }, local);
        spin(
            u"minute"_s, [](const QDateTime& at) { return at.time().minute(); }, local);
    }
    _scorer.tap(u"ok"_s);
}

void WizardPage::spin(const QString& column, const std::function<int(const QDateTime&)>& valueOf,
                      const QDateTime& wanted)
{
    const QVariant shown = _scorer.find(u"spinner"_s).property("selectedDate");
    // The sign chooses the button and the size the number of taps: from 2024 to 2026 is 2 taps on
    // yearUp, from day 7 to day 3 is 4 on dayDown.
    const int steps = valueOf(wanted) - valueOf(shown.toDateTime().toLocalTime());
    QQuickItem& button = _scorer.find(column + (steps > 0 ? u"Up"_s : u"Down"_s));
    for (int left = qAbs(steps); left > 0; --left)
        _scorer.tap(button);
}

void WizardPage::pick(const QString& field, const QString& name)
{
    _scorer.tap(field);
    // The search is kept to the list, because find() throws if the same text is also visible
    // elsewhere.
    _scorer.tap(name, u"contentHelper"_s);
}

QQuickItem& WizardPage::inRow(int row, const QString& control)
{
    const QList<QQuickItem*> found = scene::named(_scorer.row(u"lst"_s, row), control);
    if (found.isEmpty())
        throw DriverError(u"A row of the playing list has no %1."_s.arg(control));
    return *found.first();
}

} // namespace driver
