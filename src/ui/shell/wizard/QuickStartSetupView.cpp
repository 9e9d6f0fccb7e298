/*
 * Drives the set-up as an exchange of events. A step sends its request, the controller's
 * validateData takes it, and the answer comes back as an event on the controller whose data is the
 * error text. An empty text marks the step as done and pushes the next view; any other text leaves
 * the scorer where he is. After the last answer the match goes to the scoreboard, the wizard's
 * models are emptied and a finish event is sent.
 */
#include "ui/shell/wizard/QuickStartSetupView.h"

#include "scoring/state/ScoreBoardEvent.h"
#include "scoring/state/ScoreboardModel.h"
#include "ui/kit/stage/Guard.h"
#include "ui/kit/stage/ViewStack.h"
#include "ui/shell/wizard/QSEvent.h"
#include "ui/shell/wizard/QSWizardController.h"
#include "ui/shell/wizard/models/QSDataTansporter.h"
#include "ui/shell/wizard/steps/QSGroundInfo.h"
#include "ui/shell/wizard/steps/QSTossInfo.h"
#include "ui/shell/wizard/steps/QSTournament.h"
#include "ui/shell/wizard/team/QSTeamAssociation.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using scoring::ScoreBoardEvent;

namespace ui {

QuickStartSetupView::QuickStartSetupView()
    : View(u"Quick Setup"_s), _qsdTransporter(QSDataTansporter::getInstance()),
      _controller(new QSWizardController(this))
{
    // Comes before the connection, so the signal that this call emits does not reach the view
    // while it is being built.
    _qsdTransporter.initialize();
    connect(&_qsdTransporter, &ObservableModel::changed, this,
            &QuickStartSetupView::progressChanged);

    for (const QString& request :
         {QSEvent::EVENT_SCREEN_1, QSEvent::EVENT_SCREEN_2, QSEvent::EVENT_SCREEN_3,
          QSEvent::EVENT_SCREEN_4, QSEvent::EVENT_SCREEN_5}) {
        platform::addEventListener<QSEvent>(
            this, request, [this](QSEvent& event) { _controller->validateData(event); });
    }
    onPass(QSEvent::EVENT_SCREEN_1_RESULT, [this] {
        advanceTo<QSTeam1Association>(1);
        _isSettingup = true;
    });
    onPass(QSEvent::EVENT_SCREEN_2_RESULT, [this] { advanceTo<QSTeam2Association>(2); });
    onPass(QSEvent::EVENT_SCREEN_3_RESULT, [this] { advanceTo<QSGroundInfo>(3); });
    onPass(QSEvent::EVENT_SCREEN_4_RESULT, [this] { advanceTo<QSTossInfo>(4); });
    onPass(QSEvent::EVENT_FINISH_SETUP, [this] { finish(); });
}

QString QuickStartSetupView::pageTitle() const
{
    return _qsdTransporter->pageTitle;
}

int QuickStartSetupView::stepsDone() const
{
    // Counts the flags that are set, wherever they stand: with steps 1 and 2 done the result is 2.
    return static_cast<int>(
        std::ranges::count(_qsdTransporter->completeScreens, true, &WizardProgress::StepFlag::set));
}

void QuickStartSetupView::activated()
{
    // The answer handlers use this pointer without a check, so no answer may arrive before the
    // view has been activated.
    _qview = &part<ViewStack>(u"qview"_s);
    guarded(&QSWizardController::loadData);
    _qview->pushView<QSTournament>();
}

/// Shows the step its error text whenever that answer comes, and goes on if there is none.
void QuickStartSetupView::onPass(const QString& answer, std::function<void()> goOn)
{
    platform::addEventListener<QSEvent>(_controller, answer,
                                        [this, passed = std::move(goOn)](const QSEvent& event) {
                                            const QString errors = event.data.toString();
                                            // Called for the empty text too, which clears the
                                            // messages of an earlier try. It has to precede the
                                            // callback, which puts another view on top.
                                            _qview->active<QSBaseView>()->showErrors(errors);
                                            if (errors.isEmpty())
                                                passed();
                                        });
}

template <typename Step>
void QuickStartSetupView::advanceTo(int stepDone)
{
    // Marks the step that has passed, not the one about to be shown, whose title enters the
    // progress on its activation.
    _qsdTransporter.complete(stepDone);
    _qview->pushView<Step>(ViewStack::Transition::Slide);
}

void QuickStartSetupView::finish()
{
    // The match is saved and the models are emptied even if it will not open, so the toss must not
    // stay to be sent again.
    if (!guarded([this] { openMatch(); }))
        _qview->pushView<QSTournament>();
    // Cleared on both paths, so a match that fails to open does not keep the scorer in the wizard.
    _isSettingup = false;
    platform::dispatchEvent(this, QSEvent(QSEvent::EVENT_FINISH, u"ALL FINISHED"_s, true));
}

void QuickStartSetupView::openMatch()
{
    auto& scoreboard = scoring::ScoreboardModel::getInstance();
    scoreboard.reset();
    scoreboard.update([](scoring::ScoreboardState& state) {
        state.matchFixture = QSWizardModel::getInstance()->matchFixture;
    });
    // Must follow the copy above, since it empties the wizard's model and the match fixture with
    // it.
    _qsdTransporter.reset();
    QSWizardController::loadData();
    platform::dispatchEvent(this, ScoreBoardEvent::command(ScoreBoardEvent::RECENT_MATCH));
}

} // namespace ui
