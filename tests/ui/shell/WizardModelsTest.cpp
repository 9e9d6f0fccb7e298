/*
 * Tests the wizard's models and controller without a window. The models are single shared
 * instances: the fixture resets them and fills in a tournament and two teams, send() asks for a
 * step, and the outcome is read from the shared wizard model or the database. A later step builds
 * on the rows that the first one stores.
 */
#include "store/people/Enrolment.h"
#include "support/DatabaseTest.h"
#include "ui/shell/wizard/QSEvent.h"
#include "ui/shell/wizard/QSWizardController.h"
#include "ui/shell/wizard/models/QSDataTansporter.h"
#include "ui/shell/wizard/models/ValidationErrorEvent.h"

#include <memory>

using namespace testing;

namespace ui {
namespace {

/// What the wizard does that no tap reaches.
class WizardModelsTest : public support::DatabaseTest {
protected:
    WizardModelsTest()
    {
        // The models outlive a test, so what an earlier one left must go before these values are
        // assigned.
        QSDataTansporter::getInstance().reset();
        QSTournamentModel::getInstance().assign({
            .tournament = {.name = "County Cup"},
            .tourCalendar = {.startDate = wizard->matchStartDate,
                             .endDate = wizard->matchStartDate},
        });
        QSMatchFixtureModel::getInstance().assign(
            {.overs = "20", .team1 = {.name = "Riverside"}, .team2 = {.name = "Hill End"}});
    }

    static void send(const QString& request)
    {
        QSEvent event(request);
        // A new controller for each request is enough, since the set-up lives in the models.
        QSWizardController().validateData(event);
    }

    // Bound before the constructor's body runs, which already reads the match date through it.
    QSWizardModel& wizard = QSWizardModel::getInstance();
};

TEST_F(WizardModelsTest, TheFirstStepFindsATeamByNameAndCreatesNothingTwice)
{
    store::Team known{.name = "Hill End"};
    store::TeamManager().create(known);
    // An end before the start is put right by the step, which makes both dates equal.
    wizard.set(&WizardRecords::matchEndDate, wizard->matchStartDate.addDays(-1));

    send(QSEvent::EVENT_SCREEN_1);
    // SQLite keeps here the highest id given out in each autoincrement table, so a row that was
    // created and deleted again would still show.
    const QString rowsEverMade = "SELECT * FROM sqlite_sequence";
    const auto before = database.query(rowsEverMade);
    send(QSEvent::EVENT_SCREEN_1);

    EXPECT_EQ(database.query(rowsEverMade), before);
    EXPECT_EQ(wizard->teamTournament2.teamId, known.id);
    EXPECT_EQ(wizard->matchFixture.endDate, wizard->matchFixture.startDate);
}

TEST_F(WizardModelsTest, AKnownPlayerIsListedAsHimselfEvenIfHisNameIsShared)
{
    store::Person namesake{.displayName = "J Smith"};
    store::enrolPerson("J Smith");
    // The namesake is created second, so a search by name could find the other J Smith. The entry
    // carries the id, and that must decide.
    store::PersonManager().create(namesake);
    QSTeamAssociationModel::getInstance().set(
        &TypedSides::teamPlayers1,
        {PlayerEntry::known({.personId = namesake.id, .name = "J Smith"})});

    send(QSEvent::EVENT_SCREEN_1);
    send(QSEvent::EVENT_SCREEN_2);

    EXPECT_THAT(
        store::PlayerManager().getMatchPlayers(wizard->matchFixture.id, wizard->teamTournament1.id),
        ElementsAre(Field(&store::PlayerDTO::personId, namesake.id)));
}

TEST_F(WizardModelsTest, ATossNeedsItsWinnerWhoBatsUnlessToldOtherwise)
{
    send(QSEvent::EVENT_SCREEN_1);
    // The same controller is kept throughout, because its answers are heard on it.
    QSWizardController controller;
    QStringList answers;
    platform::addEventListener<QSEvent>(
        &controller, QSEvent::EVENT_FINISH_SETUP,
        [&](const QSEvent& answer) { answers.append(answer.data.toString()); });
    QSEvent request(QSEvent::EVENT_SCREEN_5);

    controller.validateData(request);
    wizard.set(&WizardRecords::tossWonByName, "Hill End");
    controller.validateData(request);

    // The first answer names what is missing; the empty one means that the step was accepted.
    EXPECT_THAT(answers, ElementsAre("Select toss won by team.\n", ""));
    // No decision was given, so Bat is taken: Hill End bats, and team 1 fields.
    EXPECT_EQ(wizard->matchFixture.tossDecision, "Bat");
    EXPECT_EQ(wizard->battingTeam.name, "Hill End");
    EXPECT_EQ(wizard->fieldingTeamTournament, wizard->teamTournament1);
}

TEST_F(WizardModelsTest, AResetForgetsTheSetUpInSilenceButKeepsTheFormats)
{
    QStringList errors;
    // The listener writes into errors, so it is declared after it and destroyed first.
    const std::unique_ptr<QObject> listener(platform::addEventListener<ValidationErrorEvent>(
        &wizard, "validationError",
        [&](const ValidationErrorEvent& event) { errors.append(event.msg); }));
    send(QSEvent::EVENT_SCREEN_1);
    QSWizardController::loadData();
    wizard.setError("Rain");

    QSDataTansporter::getInstance().reset();

    // Only the error that was set is heard; the reset clears it without a second event.
    EXPECT_THAT(errors, ElementsAre("Rain"));
    EXPECT_EQ(wizard->error, "");
    EXPECT_EQ(wizard->matchFixture.id, 0);
    EXPECT_THAT(wizard->teams, IsEmpty());
    EXPECT_THAT(QSMatchFixtureModel::getInstance()->matchVersions, Not(IsEmpty()));
    // The wizard model already has its one instance, and making another is an error.
    EXPECT_THROW(QSWizardModel(), platform::Error);
}

} // namespace
} // namespace ui
