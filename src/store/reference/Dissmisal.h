#pragma once

#include "store/TableDao.h"

namespace store {

/// A way in which a batsman's innings can end. Its id is that of the kind in delivery::Out.
struct Dissmisal {
    int id = 0;
    QString name;
    QString shortName;
    QDateTime lastUpdate;

    bool operator==(const Dissmisal&) const = default;
};

class DismissalDao : public TableDao<Dissmisal> {
public:
    DismissalDao();

    [[nodiscard]] std::optional<Dissmisal> getDismissal(int id) const { return getById(id); }
    [[nodiscard]] QList<Dissmisal> getDismissals() const;

    /// The name must be given in upper case.
    [[nodiscard]] std::optional<Dissmisal> getDismissalTypeByName(const QString& name) const;

    /// How the batsman was first dismissed in the match, if he was.
    [[nodiscard]] std::optional<Dissmisal>
    getDismissalByMatchBattingDetails(int batsmanId, int matchId, int teamId) const;

    /// Always an empty record.
    [[nodiscard]] Dissmisal getDismissalTypeId(const QString& name) const;
};

} // namespace store
