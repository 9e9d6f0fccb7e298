/*
 * Defines the association record, the DAO that stores it, and a manager that opens part of the DAO
 * to callers.
 */
#pragma once

#include "store/Status.h"
#include "store/TableDao.h"

namespace store {

/// The body to which a team belongs.
struct Association : WithStatus {
    // While this is 0, saveOrUpdate() inserts; create() then sets it to the new row's id.
    int id = 0;
    QString name;
    QString status;
    QDateTime lastUpdate;

    bool operator==(const Association&) const = default;
};

class AssociationDao : public TableDao<Association> {
public:
    AssociationDao();

    [[nodiscard]] std::optional<Association> getAssociation(int id) const { return getById(id); }
    [[nodiscard]] QList<Association> getAssociations() const;

    /// The association named "DEFAULT", created on first use.
    Association getDefaultAssociation();
};

// Inherits privately, so callers reach only the names listed here, and the class does not convert
// to the DAO outside.
class AssociationManager : AssociationDao {
public:
    using AssociationDao::create;
    using AssociationDao::getAssociation;
    using AssociationDao::getAssociations;
    using AssociationDao::getDefaultAssociation;
    using AssociationDao::saveOrUpdate;
    using AssociationDao::update;
};

} // namespace store
