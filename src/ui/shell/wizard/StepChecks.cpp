/*
 * Judges what a step holds without changing it. The messages of all failing checks are gathered in
 * one text, so the scorer sees them together. A record with an id above 0 in the wizard's model
 * stands in for the typed one in several checks.
 */
#include "ui/shell/wizard/StepChecks.h"

#include "ui/shell/wizard/models/QSWizardModel.h"
#include "ui/shell/wizard/models/StepModels.h"

namespace ui {
namespace {

struct Check {
    bool fails;
    QStringView message;
};

// The conditions are all worked out before the call, with no stopping at the first failure, so
// each must cope with empty records.
QString messagesOf(std::initializer_list<Check> checks)
{
    QString text;
    for (const Check& check : checks) {
        if (check.fails)
            text.append(check.message).append(u'\n');
    }
    return text;
}

/// A missing date counts as the earliest instant.
qint64 instant(const QDateTime& date)
{
    return date.isValid() ? date.toMSecsSinceEpoch() : 0;
}

/// A picked team is the one saved, whatever has been typed over its name since.
bool playsItself(const WizardRecords& wizard, const TypedFixture& typed)
{
    // If team 1 was picked as "Reds" and its field now says "Blues", "Reds" is what counts; a
    // second team typed as "Reds" therefore fails. Two empty names are equal too and also fail.
    const store::Team& first = wizard.team1.id > 0 ? wizard.team1 : typed.team1;
    const store::Team& second = wizard.team2.id > 0 ? wizard.team2 : typed.team2;
    return typed.team1.name == typed.team2.name || first.name == second.name;
}

} // namespace

QString checkTournamentStep(const WizardRecords& wizard, const TypedTournament& tournament,
                            const TypedFixture& fixture)
{
    const store::TournamentCalender& days = tournament.tourCalendar;
    const qint64 first = instant(days.startDate);
    // With both days missing, first and last are 0, so their order passes, but a match date of
    // today lies beyond 0 and the range message appears as well.
    const qint64 last = instant(days.endDate);
    const qint64 match = instant(wizard.matchStartDate);
    const bool hasDays = days.startDate.isValid() && days.endDate.isValid();
    // Text that is not a number converts to 0, so it fails like the default "0", while "20"
    // passes. Other versions skip this check.
    const bool needsOvers = wizard.version == store::MatchFixture::MATCH_VERSION_SHORT;

    return messagesOf({
        {wizard.tournament.id <= 0 && tournament.tournament.name.isEmpty(),
         u"Enter valid tournament name."},
        {wizard.tourCalendar.id <= 0 && !hasDays, u"Enter valid start date and end date."},
        {last < first, u"Start Date cannot be less than End Date."},
        {needsOvers && fixture.overs.toDouble() < 1, u"Select valid overs."},
        {fixture.team1.name.isEmpty() || fixture.team2.name.isEmpty(), u"Enter valid team name."},
        {playsItself(wizard, fixture), u"Enter a valid team name"},
        {match < first || match > last, u"Match Date should be within tournament range."},
    });
}

QString checkGroundStep(const WizardRecords& wizard, const TypedGround& typed)
{
    // A ground with an id passes whole, whatever the typed name and ends are.
    if (wizard.ground.id > 0)
        return {};
    return messagesOf({
        {typed.ground.name.isEmpty(), u"Enter valid ground name."},
        {typed.ground.bowlingEnd1.isEmpty(), u"Select Bowling End 1."},
        {typed.ground.bowlingEnd2.isEmpty(), u"Select Bowling End 2."},
    });
}

QString checkTossStep(const WizardRecords& wizard)
{
    return messagesOf({{wizard.tossWonByName.isEmpty(), u"Select toss won by team."}});
}

} // namespace ui
