#pragma once

#include "store/TableDao.h"

namespace store {

/// A stage that a tournament can have, such as "League" or "Final".
struct Phase {
    int id = 0;
    QString name;
    QDateTime lastUpdate;

    bool operator==(const Phase&) const = default;
};

class PhaseDao : public TableDao<Phase> {
public:
    PhaseDao();

    [[nodiscard]] std::optional<Phase> getPhase(int id) const { return getById(id); }
    [[nodiscard]] QList<Phase> getPhases() const;
};

} // namespace store
