#pragma once

#include "store/Status.h"
#include "store/TableDao.h"

namespace store {

/// A group of tournaments.
struct Group : WithStatus {
    int id = 0;
    int groupCategoryId = 0;
    QString name;
    QString description;
    QString status;
    QDateTime lastUpdate;

    bool operator==(const Group&) const = default;
};

class GroupDao : public TableDao<Group> {
public:
    GroupDao();

    [[nodiscard]] std::optional<Group> getGroup(int id) const { return getById(id); }
    [[nodiscard]] QList<Group> getGroups() const;

    /// The group named "DEFAULT", created with its category on first use.
    Group getDefautGroup();
};

class GroupManager : GroupDao {
public:
    using GroupDao::create;
    using GroupDao::getDefautGroup;
    using GroupDao::getGroup;
    using GroupDao::getGroups;
    using GroupDao::saveOrUpdate;
    using GroupDao::update;
};

} // namespace store
