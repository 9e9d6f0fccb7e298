#pragma once

#include "delivery/Match.h"
#include "scoring/publishing/LiveDocuments.h"

#include <memory>
#include <optional>

namespace scoring {

class SyncManager;
class TransactionManager;

/// Publishes the live score of the open match, if the server knows the match and the settings name
/// a service. Documents are built at once, and go out when what they tell of has been committed.
class XMLEngine {
public:
    explicit XMLEngine(const TransactionManager& transManager);

    /// Switches processXML() on or off.
    void enable(bool on) { _enable = on; }

    /// Sends the equation card, the fall of wickets, the batting card and the bowling card of the
    /// ball's innings. None of them tells of the other arguments.
    void processXML(const delivery::Transaction& ball, const delivery::Player& bowler1,
                    const delivery::Player& bowler2, const delivery::Innings& opposition,
                    int runsInOver);

    void matchDetailsCard(int matchId);
    void playingElevenCard(const delivery::Match& match);

private:
    struct Destination {
        QString serverId;
        QString address;
    };

    [[nodiscard]] static std::optional<Destination> destination();
    void send(const Destination& to, QList<LiveDocuments::Document> documents);

    const TransactionManager& _transManager;
    std::shared_ptr<SyncManager> _syncManager; ///< Shared with the documents that await a commit.
    bool _enable = true;
};

} // namespace scoring
