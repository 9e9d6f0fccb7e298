/*
 * Routes scoring events to the manager of the open match. A copy of the event goes through the
 * platform's dispatch to the listener set in the constructor, which calls route. There the mode
 * opens a match, picks an operation from the table, or selects a command that takes its argument
 * from the event's data. Until loadData has succeeded there is no manager, and commands other than
 * opening are ignored.
 */
#include "scoring/control/ScoreBoardController.h"

#include "scoring/control/ScoreBoardManager.h"
#include "scoring/control/TestScoreBoardManager.h"

namespace scoring {

namespace {

using Event = ScoreBoardEvent;
using Manager = IScoreBoardManager;

/// The commands whose input lies wholly in the live scoring state.
const QHash<QString, void (Manager::*)()> operations{
    {Event::MODE_TRANSACTION, &Manager::processTransaction},
    {Event::MODE_OVEREND, &Manager::processOverEnd},
    {Event::MODE_ADDBALL, &Manager::processAddball},
    {Event::MODE_UNDO, &Manager::processUndo},
    {Event::MODE_CHANGEBOWLER, &Manager::processReplaceBowler},
    {Event::MODE_REPLACEBATSMAN, &Manager::processReplaceBatsman},
    {Event::MODE_UPDATEBATSMAN, &Manager::processUpdateBatsman},
    {Event::MODE_CHANGE_STRIKER, &Manager::changeStriker},
    {Event::MODE_PENALTY, &Manager::processPenalty},
    {Event::MODE_RETOUTS, &Manager::processRetOuts},
    {Event::MODE_ENDINNINGS, &Manager::endInnings},
    {Event::MODE_CHECK_BATSMANUPDATEREPLACE, &Manager::checkBatsmanUpdateReplace},
    {Event::MODE_CHECK_BOWLERUPDATEREPLACE, &Manager::resetUpcomingBowler},
    {Event::MODE_EDIT_TRANSACTION, &Manager::updateTransactionCascade},
    {Event::MODE_EDIT_MATCHINTERRUPTIONS, &Manager::updateMatchInterruption},
    {Event::MODE_CHANGEINNINGS, &Manager::nextInnings},
    {Event::MODE_FOLLOWON, &Manager::followOn},
};

// Goes by the version in the live fixture; initMatch checks the stored fixture against the same
// name.
std::unique_ptr<Manager> makeManager(const QString& versionName)
{
    if (versionName == store::MatchFixture::MATCH_VERSION_SHORT)
        return std::make_unique<ScoreBoardManager>();
    if (versionName == store::MatchFixture::MATCH_VERSION_LONG)
        return std::make_unique<TestScoreBoardManager>();
    throw Refusal(
        QStringLiteral("A match of the version \"%1\" cannot be scored.").arg(versionName));
}

} // namespace

ScoreBoardController::ScoreBoardController()
{
    platform::addEventListener<Event>(this, Event::EVENT_SCOREBOARD,
                                      [this](const Event& event) { route(event); });
}

ScoreBoardController::~ScoreBoardController() = default;

void ScoreBoardController::dispatchEvent(const ScoreBoardEvent& event)
{
    // The command ends here, whoever may own the router.
    Event copy = event.clone();
    copy.bubbles = false;
    platform::dispatchEvent(this, copy);
}

void ScoreBoardController::loadData()
{
    // The old manager goes first, so that a throw from any step below leaves no match open.
    _manager.reset();
    auto manager = makeManager(liveState().matchFixture.versionName);
    // Opened while still held locally: the member is set only after success, so route never meets
    // a half-opened manager.
    manager->initMatch();
    _manager = std::move(manager);
}

void ScoreBoardController::route(const ScoreBoardEvent& event)
{
    // Handled before the check for a manager, since opening is what creates one.
    if (event.mode == Event::RECENT_MATCH || event.mode == Event::RECENT_MATCH_REPORT)
        return loadData();
    if (!_manager)
        return;

    // An unlisted mode gives a null pointer and falls through to the two commands that carry data;
    // any other does nothing. The pointers call virtually, so nextInnings and followOn reach the
    // override of the match's own manager.
    if (const auto operation = operations.value(event.mode))
        std::invoke(operation, *_manager);
    else if (event.mode == Event::MODE_DELETE_MATCHINTERRUPTIONS)
        _manager->removeMatchInterruption(event.data.toInt());
    else if (event.mode == Event::MODE_ADDEDIT_PLAYER)
        _manager->replaceEditPlayer(event.data.value<PlayerChange>());
}

} // namespace scoring
