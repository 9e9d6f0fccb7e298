#pragma once

#include "store/TableDao.h"

namespace store {

/// A kind of extra.
struct Extra {
    int id = 0;
    QString name;
    QString shortName;
    /// What the extra itself adds, before any runs are run.
    int runs = 0;
    QDateTime lastUpdate;

    bool operator==(const Extra&) const = default;
};

class ExtraDao : public TableDao<Extra> {
public:
    ExtraDao();

    [[nodiscard]] std::optional<Extra> getExtra(int id) const { return getById(id); }
    [[nodiscard]] QList<Extra> getExtras() const;

    /// The only kind whose name is LIKE the pattern.
    [[nodiscard]] std::optional<Extra> getExtraByName(const QString& pattern) const;
};

class ExtraManager : ExtraDao {
public:
    using ExtraDao::create;
    using ExtraDao::getExtra;
    using ExtraDao::getExtras;
    using ExtraDao::saveOrUpdate;
    using ExtraDao::update;
};

} // namespace store
