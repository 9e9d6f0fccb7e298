#pragma once

#include "store/Status.h"
#include "store/TableDao.h"

namespace store {

/// The teams that meet one another in a phase.
struct Division : WithStatus {
    int id = 0;
    QString name;
    int phaseID = 0;
    int divisionRank = 0;
    int noOfTeams = 0;
    QString status;
    QDateTime lastUpdate;

    bool operator==(const Division&) const = default;
};

class DivisionDao : public TableDao<Division> {
public:
    DivisionDao();

    [[nodiscard]] std::optional<Division> getDivision(int id) const { return getById(id); }
    [[nodiscard]] QList<Division> getDivisions() const;

    /// The divisions of a phase, the last written first.
    [[nodiscard]] QList<Division> getDivisionsByCalPhaseID(int phaseId) const;
};

class DivisionManager : DivisionDao {
public:
    using DivisionDao::create;
    using DivisionDao::getDivision;
    using DivisionDao::getDivisions;
    using DivisionDao::getDivisionsByCalPhaseID;
    using DivisionDao::saveOrUpdate;
    using DivisionDao::update;
};

} // namespace store
