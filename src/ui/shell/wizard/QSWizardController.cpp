/*
 * Answers the requests of the wizard's steps: the type of the request picks the step, its typed
 * values are checked where the step has checks, the save runs in one transaction, and a result
 * event goes out from the controller. Typed values come from the models of the single screens,
 * while QSWizardModel gathers the stored records, so that later steps build on the ids of earlier
 * ones. loadData fills the pick lists in these shared models.
 */
#include "ui/shell/wizard/QSWizardController.h"

#include "store/DbTransaction.h"
#include "store/reference/PersonCategory.h"
#include "ui/shell/wizard/QSEvent.h"
#include "ui/shell/wizard/QuickStartManager.h"
#include "ui/shell/wizard/StepChecks.h"

using namespace Qt::StringLiterals;

namespace ui {
namespace {

/// The ids of rows that are taken back leave the wizard's model with them.
void saveStep(const std::function<void(QSWizardModel&)>& save)
{
    auto& wizard = QSWizardModel::getInstance();
    store::DbTransaction transaction;
    // The copy is taken before save runs. Without it a tournament id, for one, would stay above
    // zero after its row was rolled back, and the next try would take the row as present and not
    // create it.
    transaction.onRollback([&wizard, before = *wizard] { wizard.assign(before); });
    save(wizard);
    // Reached only when save has returned; an exception skips it.
    transaction.commit();
}

/// Saves the step unless its checks have found fault. Answers the error text.
QString saveUnless(const QString& errors, const std::function<void(QSWizardModel&)>& save)
{
    try {
        if (errors.isEmpty())
            saveStep(save);
        return errors;
    } catch (const MatchAlreadyScored& refusal) {
        // Only this refusal becomes a text for the step. Other errors pass on to the caller, and
        // no answer is sent.
        return refusal.message() + u'\n';
    }
}

QString passTournamentStep()
{
    const auto& tournament = QSTournamentModel::getInstance();
    const auto& fixture = QSMatchFixtureModel::getInstance();
    const QString errors =
        checkTournamentStep(*QSWizardModel::getInstance(), *tournament, *fixture);
    return saveUnless(errors, [&](QSWizardModel& wizard) {
        // The details go first, because the fixture needs the ids of the calendar and the division
        // that they settle.
        QuickStartManager::processQSTournamentDetails(wizard, tournament);
        QuickStartManager::processQSMatchFixture(wizard, fixture);
    });
}

// Both team steps share this path and differ only in the function passed in. There are no checks
// here, so the answer is a map with an info text, not an error string.
QVariantMap passTeamStep(QSWizardModel& process(QSWizardModel&, QSTeamAssociationModel&))
{
    saveStep(
        [&](QSWizardModel& wizard) { process(wizard, QSTeamAssociationModel::getInstance()); });
    return {{u"info"_s, u"The playing list is saved."_s}};
}

QString passGroundStep()
{
    const auto& ground = QSGroundInfoModel::getInstance();
    const QString errors = checkGroundStep(*QSWizardModel::getInstance(), *ground);
    return saveUnless(errors, [&](QSWizardModel& wizard) {
        QuickStartManager::processGroundInfo(wizard, ground);
        // Shares the transaction with the ground, so a failure here also takes back a ground
        // created just before.
        QuickStartManager::processUmpire(wizard, QSUmpireModel::getInstance());
    });
}

QString passTossStep()
{
    auto& wizard = QSWizardModel::getInstance();
    // A decision left open counts as BAT before the checks see it. It is set outside the
    // transaction, so it stays in the model even if the step is then refused.
    if (wizard->tossDecision.isEmpty())
        wizard.set(&WizardRecords::tossDecision, delivery::OrbelConstants::BAT);
    return saveUnless(checkTossStep(*wizard), &QuickStartManager::processToss);
}

} // namespace

void QSWizardController::loadData()
{
    using store::PersonCategory;
    const store::PersonManager persons;

    // Only the lists are replaced; what has been picked or typed in these models stays.
    QSWizardModel::getInstance().update([](WizardRecords& wizard) {
        wizard.tournaments = store::TournamentManager().getTournaments();
        wizard.teams = store::TeamManager().getTeams();
        wizard.players = store::PlayerManager().getPlayers();
    });
    QSMatchFixtureModel::getInstance().update([&persons](TypedFixture& fixture) {
        fixture.matchVersions = store::MatchFormaManager().getMatchFormats();
        fixture.scorers = persons.getPersonByType(PersonCategory::PERSON_CATEGORY_SCORER);
    });
    QSGroundInfoModel::getInstance().set(&TypedGround::grounds,
                                         store::GroundManager().getGrounds());
    QSUmpireModel::getInstance().update([&persons](TypedOfficials& officials) {
        officials.umpires = persons.getPersonByType(PersonCategory::PERSON_CATEGORY_UMPIRE);
        officials.referees = persons.getPersonByType(PersonCategory::PERSON_CATEGORY_REFEREE);
    });
}

void QSWizardController::validateData(QSEvent& event)
{
    // Stopped before the work starts, so the request goes no further even when a save throws. A
    // type that matches no branch below would be stopped too, and get no answer.
    event.stopPropagation();
    if (event.type == QSEvent::EVENT_SCREEN_1)
        answer(QSEvent::EVENT_SCREEN_1_RESULT, passTournamentStep());
    else if (event.type == QSEvent::EVENT_SCREEN_2)
        answer(QSEvent::EVENT_SCREEN_2_RESULT,
               passTeamStep(QuickStartManager::processTeam1Association));
    else if (event.type == QSEvent::EVENT_SCREEN_3)
        answer(QSEvent::EVENT_SCREEN_3_RESULT,
               passTeamStep(QuickStartManager::processTeam2Association));
    else if (event.type == QSEvent::EVENT_SCREEN_4)
        answer(QSEvent::EVENT_SCREEN_4_RESULT, passGroundStep());
    else if (event.type == QSEvent::EVENT_SCREEN_5)
        answer(QSEvent::EVENT_FINISH_SETUP, passTossStep());
}

void QSWizardController::answer(const QString& type, const QVariant& data)
{
    platform::dispatchEvent(this, QSEvent(type, data));
}

} // namespace ui
