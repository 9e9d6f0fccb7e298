#pragma once

#include "delivery/Match.h"
#include "scoring/state/InningsExtras.h"
#include "store/match/MatchFixture.h"

/// The six documents of the live-score service, each for the match that the server knows as
/// `serverId`. The service relies on every element name, however it is spelt.
namespace scoring::LiveDocuments {

struct Document {
    QString kind;
    QString xml;
};

[[nodiscard]] Document matchDetails(const QString& serverId, const store::MatchFixture& fixture);
[[nodiscard]] Document playingEleven(const QString& serverId, const delivery::Match& match);

[[nodiscard]] Document equationCard(const QString& serverId, const delivery::Transaction& ball,
                                    const InningsExtras& extras);
[[nodiscard]] Document fallOfWickets(const QString& serverId, const delivery::Transaction& ball,
                                     const QList<store::BallByBall>& wickets);
[[nodiscard]] Document battingCard(const QString& serverId, const delivery::Transaction& ball,
                                   const QList<store::MatchBatting>& batsmen);
[[nodiscard]] Document bowlingCard(const QString& serverId, const delivery::Transaction& ball,
                                   const QList<store::MatchBowling>& bowlers);

} // namespace scoring::LiveDocuments
