/*
 * Declares the record for a ground, the DAO that reads it and a manager that exposes a chosen part
 * of that DAO.
 */
#pragma once

#include "store/TableDao.h"

namespace store {

/// A place where matches are played.
struct Ground {
    int id = 0;
    QString name;
    QString associationName;
    // Held as a number, unlike the text fields around it, and 0 until set.
    int contactPerson = 0;
    QString address;
    QString city;
    QString country;
    QString phone;
    int boundary = 0;
    QString pitchType;
    QString outFieldType;
    QString bowlingEnd1;
    QString bowlingEnd2;
    QDateTime lastUpdate;

    bool operator==(const Ground&) const = default;
};

class GroundDao : public TableDao<Ground> {
public:
    GroundDao();

    [[nodiscard]] std::optional<Ground> getGround(int id) const { return getById(id); }
    [[nodiscard]] QList<Ground> getGrounds() const;
};

// The inheritance is private, so callers reach only the operations named below and cannot pass a
// manager as a GroundDao.
class GroundManager : GroundDao {
public:
    using GroundDao::create;
    using GroundDao::getGround;
    using GroundDao::getGrounds;
    using GroundDao::saveOrUpdate;
    using GroundDao::update;
};

} // namespace store
