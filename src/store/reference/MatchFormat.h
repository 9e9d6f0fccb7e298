/*
 * Declares the record of a match format, the DAO that reads and stores it, and a manager that
 * offers a chosen part of the DAO.
 */
#pragma once

#include "store/TableDao.h"

namespace store {

/// A form of the game, such as "TEST" or "ONE DAY".
struct MatchFormat {
    int id = 0;
    QString name;
    QDateTime lastUpdate;

    bool operator==(const MatchFormat&) const = default;
};

class MatchFormatDao : public TableDao<MatchFormat> {
public:
    MatchFormatDao();

    [[nodiscard]] std::optional<MatchFormat> getMatchFormat(int id) const { return getById(id); }
    [[nodiscard]] QList<MatchFormat> getMatchFormats() const;
};

// The private base hides whatever has no using line below, and keeps a manager from being passed
// where a MatchFormatDao is wanted.
class MatchFormaManager : MatchFormatDao {
public:
    using MatchFormatDao::create;
    using MatchFormatDao::getMatchFormat;
    using MatchFormatDao::getMatchFormats;
    using MatchFormatDao::saveOrUpdate;
    using MatchFormatDao::update;
};

} // namespace store
