/*
 * Publishes the score cards of the open match. Each entry point first asks destination() where to
 * send, and stops before reading or building anything if there is no answer. Otherwise
 * LiveDocuments builds the texts at once, from storage or from the match passed in, and send()
 * holds them back until the database transaction has committed.
 */
#include "scoring/publishing/XMLEngine.h"

#include "scoring/ledger/TransactionManager.h"
#include "scoring/publishing/SyncManager.h"
#include "scoring/state/ScoreboardModel.h"
#include "store/DbTransaction.h"
#include "store/match/SyncSettings.h"

namespace scoring {

// The user name can be empty because this engine only uses setWS() and insertScorerData(), and
// neither sends it.
XMLEngine::XMLEngine(const TransactionManager& transManager)
    : _transManager(transManager), _syncManager(std::make_shared<SyncManager>(QString()))
{}

void XMLEngine::processXML(const delivery::Transaction& ball, const delivery::Player& /*bowler1*/,
                           const delivery::Player& /*bowler2*/,
                           const delivery::Innings& /*opposition*/, int /*runsInOver*/)
{
    // The switch is read here alone; matchDetailsCard() and playingElevenCard() go out whatever
    // its setting.
    const auto to = _enable ? destination() : std::nullopt;
    if (!to)
        return;

    // From storage: the totals in the live state are still those of the command before.
    const InningsExtras extras{_transManager.getTotalExtras(ball.matchId, ball.innings),
                               _transManager.getTotalPenalties(ball.matchId, ball.innings)};
    const auto wickets = store::BallByBallDao().getFOWDetails(ball.matchId, ball.innings);
    const auto batsmen = store::MatchBattingDao().getScorecardDetailsByTeam(
        ball.matchId, ball.battingTeam, ball.innings);
    // Bowlers are looked up by the fielding side, yet under the same innings number as the
    // batsmen.
    const auto bowlers = store::MatchBowlingDao().getScorecardDetailsByTeam(
        ball.matchId, ball.fieldingTeam, ball.innings);

    send(*to, {LiveDocuments::equationCard(to->serverId, ball, extras),
               LiveDocuments::fallOfWickets(to->serverId, ball, wickets),
               LiveDocuments::battingCard(to->serverId, ball, batsmen),
               LiveDocuments::bowlingCard(to->serverId, ball, bowlers)});
}

void XMLEngine::matchDetailsCard(int matchId)
{
    if (const auto to = destination()) {
        if (const auto fixture = store::MatchFixtureDao().getMatchFixtureById(matchId))
            send(*to, {LiveDocuments::matchDetails(to->serverId, *fixture)});
    }
}

void XMLEngine::playingElevenCard(const delivery::Match& match)
{
    if (const auto to = destination())
        send(*to, {LiveDocuments::playingEleven(to->serverId, match)});
}

std::optional<XMLEngine::Destination> XMLEngine::destination()
{
    const auto& mapping = liveState().zorMatch;
    if (!mapping || mapping->zorId.isEmpty())
        return std::nullopt;
    // Read afresh each time, so a changed address holds from the next document on.
    const QString address = store::SyncSettingsDao().getSettings().scUrl;
    if (address.isEmpty())
        return std::nullopt;
    return Destination{mapping->zorId, address};
}

void XMLEngine::send(const Destination& to, QList<LiveDocuments::Document> documents)
{
    // The lambda owns copies of all it needs and does not capture this, so it can still run after
    // the engine is gone. Its empty callback means that no answer comes back here.
    store::DbTransaction::afterCommit(
        [client = _syncManager, address = to.address, documents = std::move(documents)] {
            for (const auto& [kind, xml] : documents) {
                client->setWS(address);
                client->insertScorerData(xml, kind, {});
            }
        });
}

} // namespace scoring
