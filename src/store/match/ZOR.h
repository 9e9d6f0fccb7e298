/*
 * Declares the link between an outside identifier and a local row id, and the DAO that follows it
 * in either direction. A number alone does not name a row, because scorerId 5 may stand for a team
 * in one link and a ground in another. Both look-ups therefore take the idType beside the
 * identifier.
 */
#pragma once

#include "store/TableDao.h"

namespace store {

/// Ties an identifier of the match-administration server to a row of this database.
struct ZOR {
    // Values for idType. The queries compare that column as text, so changing one of these would
    // leave rows stored under the old text unfound.
    static inline const QString IDTYPE_PLAYER = QStringLiteral("PLAYER");
    static inline const QString IDTYPE_MATCH_PLAYER = QStringLiteral("MATCH_PLAYER");
    static inline const QString IDTYPE_MATCH = QStringLiteral("MATCH");
    static inline const QString IDTYPE_TEAM = QStringLiteral("TEAM");
    static inline const QString IDTYPE_GROUP = QStringLiteral("GROUP");
    static inline const QString IDTYPE_DIVISION = QStringLiteral("DIVISION");
    static inline const QString IDTYPE_TOURNAMENT = QStringLiteral("TOURNAMENT");
    static inline const QString IDTYPE_TOURNAMENT_CALENDAR = QStringLiteral("TOURNAMENT_CALENDAR");
    static inline const QString IDTYPE_TEAM_TOURNAMENT = QStringLiteral("TEAM_TOURNAMENT");
    static inline const QString IDTYPE_PHASE = QStringLiteral("PHASE");
    static inline const QString IDTYPE_GROUND = QStringLiteral("GROUND");

    QString zorId;
    /// The local row id.
    int scorerId = 0;
    QString idType;

    // Compares the three stored fields; the static constants take no part.
    bool operator==(const ZOR&) const = default;
};

/// A look-up that finds nothing answers the empty mapping.
class ZORDao : public TableDao<ZOR> {
public:
    ZORDao();

    void remove(const ZOR& mapping);
    [[nodiscard]] ZOR getByZOR(const QString& zorId, const QString& idType) const;
    [[nodiscard]] ZOR getByScorer(int scorerId, const QString& idType) const;
    [[nodiscard]] bool exists(const QString& zorId, const QString& idType) const;
};

} // namespace store
