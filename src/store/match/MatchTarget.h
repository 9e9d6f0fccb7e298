#pragma once

#include "platform/Clock.h"
#include "store/TableDao.h"

namespace store {

/// A revised target for the side batting second. With id 0 it says that there is none.
struct MatchTarget {
    int id = 0;
    int matchId = 0;
    /// The runs to pass: one more wins.
    int target = 0;
    double overs = 0;
    QString reason = QStringLiteral("");
    QDateTime lastUpdate = platform::now();

    bool operator==(const MatchTarget&) const = default;
};

/// An update never moves a target to another match.
class MatchTargetDao : public TableDao<MatchTarget> {
public:
    MatchTargetDao();

    void remove(int id);
    [[nodiscard]] QList<MatchTarget> getMatchTargets(int matchId) const;

    /// The target last written, or an empty one.
    [[nodiscard]] MatchTarget getLatestMatchTarget(int matchId) const;
};

class MatchTargetManager : MatchTargetDao {
public:
    using MatchTargetDao::create;
    using MatchTargetDao::getLatestMatchTarget;
    using MatchTargetDao::getMatchTargets;
    using MatchTargetDao::remove;
    using MatchTargetDao::saveOrUpdate;
    using MatchTargetDao::update;
};

} // namespace store
