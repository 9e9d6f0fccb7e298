#pragma once

#include "store/competition/CalendarPhase.h"
#include "store/competition/Division.h"
#include "store/competition/Ground.h"
#include "store/competition/Team.h"
#include "store/competition/TeamTournament.h"
#include "store/competition/Tournament.h"
#include "store/competition/TournamentCalender.h"
#include "store/match/MatchFixture.h"
#include "store/people/Person.h"
#include "store/people/PlayerDTO.h"
#include "ui/shell/wizard/models/ObservableModel.h"
#include "ui/shell/wizard/models/QSWizardTitleChangeEvent.h"

#include <QPointer>

namespace ui {

/// The records of a set-up. One that has an id was picked from a list or has been saved.
struct WizardRecords {
    store::Tournament tournament;
    store::TournamentCalender tourCalendar;
    store::CalendarPhase calendarPhase;
    store::Division division;
    store::MatchFixture matchFixture;
    store::Team team1;
    store::Team team2;
    store::TeamTournament teamTournament1;
    store::TeamTournament teamTournament2;
    QString version = store::MatchFixture::MATCH_VERSION_SHORT;
    QString overs = QStringLiteral("0");
    QDateTime matchStartDate = platform::now();
    QDateTime matchEndDate = matchStartDate;

    store::Ground ground;
    store::Person scorer;
    store::Person umpire1;
    store::Person umpire2;
    store::Person umpire3;
    store::Person referee;

    QString tossWonByName;
    QString tossDecision;
    QStringList selTeams;
    store::Team battingTeam;
    store::Team fieldingTeam;
    store::TeamTournament battingTeamTournament;
    store::TeamTournament fieldingTeamTournament;

    QList<store::Tournament> tournaments;
    QList<store::Team> teams;
    QList<store::PlayerDTO> players;

    QString wizardTitle = QSWizardTitleChangeEvent::WIZARD_SCREEN_TOURNAMENT;
    int wizardScreenIndex = 0;
    int wizardNumScreens = 0;
    QString error;
};

/// What the whole set-up revolves around: what the scorer picked, and what the steps have saved.
class QSWizardModel : public SharedModel<QSWizardModel, WizardRecords> {
public:
    static inline QPointer<QObject> app;

    QSWizardModel() : SharedModel("QSWizardModel") {}

    /// Keeps the text, and sends it in a ValidationErrorEvent.
    void setError(const QString& text);

    void reset();
};

} // namespace ui
