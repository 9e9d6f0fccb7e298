/*
 * Joins the form's fields and date pickers to two kinds of state: the wizard's records, which hold
 * what has been picked, and the tournament and fixture models, which hold what has been typed.
 * Each activation binds the fields again and then runs the stored match start through the same
 * path as a newly picked one. Every change of start, days or variant ends in workOutMatchEnd, so
 * the match end is derived and not entered. The date fields are filled by showDates alone, after
 * the models have been written.
 */
#include "ui/shell/wizard/steps/QSTournament.h"

#include "ui/kit/utilities/OUtils.h"
#include "ui/shell/wizard/QSEvent.h"
#include "ui/shell/wizard/QuickStartManager.h"
#include "ui/shell/wizard/models/Side.h"

using namespace Qt::StringLiterals;
using store::MatchFixture;
using store::TournamentCalender;

namespace ui {
namespace {

// Held in 64 bits so that the product with a number of days does not overflow: 25 days are already
// 2'160'000'000 ms, more than a 32-bit int can hold.
constexpr qint64 millisecondsPerDay = 86'400'000;

const QString tournamentField = u"tournamentName"_s;
const QString daysField = u"daysTI"_s;

} // namespace

QSTournament::QSTournament() : QSFormView(u"Tournament Info"_s, QSEvent::EVENT_SCREEN_1)
{
    // Both arguments of the callback are ignored, so the selected day is taken again at every
    // close. The first day counts from its start and the last day up to 23:59:59, so a tournament
    // of one day still has a span.
    _startDateDF->onClose([this](bool, const QVariant&) {
        takeDay(&TournamentCalender::startDate, _startDateDF->selectedDate().date().startOfDay());
    });
    _endDateDF->onClose([this](bool, const QVariant&) {
        takeDay(&TournamentCalender::endDate, {_endDateDF->selectedDate().date(), {23, 59, 59}});
    });
    _matchDateDF->onClose(
        [this](bool, const QVariant&) { takeMatchStart(_matchDateDF->selectedDate()); });
}

bool QSTournament::isShort()
{
    return wizard()->version == MatchFixture::MATCH_VERSION_SHORT;
}

void QSTournament::setShort(bool limitedOvers)
{
    const QString& version =
        limitedOvers ? MatchFixture::MATCH_VERSION_SHORT : MatchFixture::MATCH_VERSION_LONG;
    wizard().set(&WizardRecords::version, version);
    QSMatchFixtureModel::getInstance().update(
        [&version](TypedFixture& fixture) { fixture.matchVersions.append({.name = version}); });
    // The end depends on the variant: a short match ends on the moment it starts, a long one after
    // the days in the field.
    workOutMatchEnd();
    emit versionChanged();
}

void QSTournament::activated()
{
    QSFormView::activated();
    QSMatchFixtureModel::getInstance().set(&TypedFixture::overs, {});

    bindTournament();
    bindTeam(u"team1"_s, firstSide);
    bindTeam(u"team2"_s, secondSide);
    bind<QSMatchFixtureModel>(
        u"overs"_s, [](auto& typed) -> auto& { return typed.overs; });
    bind<QSMatchFixtureModel>(
        u"scorer"_s, [](auto& typed) -> auto& { return typed.scorer.displayName; });
    bindDays();
    // Comes after bindDays, since it recomputes the match end from the days field, which bindDays
    // has just filled from the old end. The other way round, the stored length would be lost.
    takeMatchStart(wizard()->matchStartDate);
    start(tournamentField);
}

void QSTournament::bindTournament()
{
    bind<QSTournamentModel>(
        tournamentField, [](auto& typed) -> auto& { return typed.tournament.name; });
    offer(tournamentField, u"Played Tournaments"_s, wizard()->tournaments, &store::Tournament::name,
          wizard()->tournament,
          [this](const store::Tournament& picked) { pickTournament(picked); });
}

void QSTournament::bindTeam(const QString& field, const Side& side)
{
    bind<QSMatchFixtureModel>(
        field, [side](auto& typed) -> auto& { return (typed.*side.typedTeam).name; });
    // The side is captured by value in both callbacks, because they run after this call has
    // returned.
    offer(field, u"Select a Team"_s, wizard()->teams, &store::Team::name, (*wizard()).*side.team,
          [side](const store::Team& picked) {
              // The team and its entry change in one update, so listeners don't see a new team
              // beside the old entry. The entry is looked up for the tournament calendar that is
              // current when the team is picked.
              wizard().update([&](WizardRecords& records) {
                  records.*side.team = picked;
                  records.*side.entry = store::TeamTournamentManager().getTeamTourByTeamTourCal(
                      records.tourCalendar.id, picked.id);
              });
          });
}

void QSTournament::bindDays()
{
    // Whole days only: 36 hours count as 1. A span of less than a day leaves the field empty,
    // which workOutMatchEnd reads as 0 again.
    const qint64 days =
        wizard()->matchStartDate.msecsTo(wizard()->matchEndDate) / millisecondsPerDay;
    setText(daysField, days > 0 ? QString::number(days) : QString());
    onChange(daysField, [this](const QString&) { workOutMatchEnd(); });
}

void QSTournament::pickTournament(const store::Tournament& tournament)
{
    wizard().set(&WizardRecords::tournament, tournament);
    QuickStartManager::loadLatestTournamentCal();
    // Without a stored calendar the days typed so far are kept.
    if (wizard()->tourCalendar.id <= 0)
        return;

    // showDates reads the typed calendar and not the records, so the days are copied over first.
    QSTournamentModel::getInstance().update([](TypedTournament& typed) {
        typed.tourCalendar.startDate = wizard()->tourCalendar.startDate;
        typed.tourCalendar.endDate = wizard()->tourCalendar.endDate;
    });
    showDates();
}

void QSTournament::takeDay(QDateTime TournamentCalender::*day, const QDateTime& moment)
{
    QSTournamentModel::getInstance().update(
        [&](TypedTournament& typed) { typed.tourCalendar.*day = moment; });
    showDates();
    QuickStartManager::loadTournamentCal();
}

void QSTournament::takeMatchStart(const QDateTime& moment)
{
    // The field shows no seconds, and a fixture is known again by the very moment of its start.
    wizard().set(&WizardRecords::matchStartDate,
                 moment.addSecs(-moment.time().second()).addMSecs(-moment.time().msec()));
    workOutMatchEnd();
    showDates();
}

void QSTournament::workOutMatchEnd()
{
    // Empty or non-numeric text gives 0, and the match then ends when it starts. With 5 days, a
    // start at 10:30 on the 1st gives an end at 10:30 on the 6th.
    const int days = isShort() ? 0 : text(daysField).toInt();
    wizard().set(&WizardRecords::matchEndDate,
                 wizard()->matchStartDate.addMSecs(days * millisecondsPerDay));
}

void QSTournament::showDates()
{
    const auto show = [this](const QString& field, DateCallout& callout, const QDateTime& date,
                             const QString& format) {
        // The picker gets the same date as the text, so it opens on the day the field shows.
        callout.setSelectedDate(date);
        setText(field, OUtils::dateToDisplayString(date, format));
    };
    const TournamentCalender& days = QSTournamentModel::getInstance()->tourCalendar;
    show(u"startDate"_s, *_startDateDF, days.startDate, OUtils::DATE_FORMAT);
    show(u"endDate"_s, *_endDateDF, days.endDate, OUtils::DATE_FORMAT);
    show(u"matchStartDate"_s, *_matchDateDF, wizard()->matchStartDate, OUtils::DATE_TIME_FORMAT);
}

} // namespace ui
