#pragma once

#include "store/Status.h"
#include "store/TableDao.h"

namespace store {

/// A kind of group of tournaments.
struct GroupCategory : WithStatus {
    int id = 0;
    QString name;
    QString description;
    QString status;
    QDateTime lastUpdate;

    bool operator==(const GroupCategory&) const = default;
};

class GroupCategoryDao : public TableDao<GroupCategory> {
public:
    GroupCategoryDao();

    [[nodiscard]] std::optional<GroupCategory> getGroupCategory(int id) const
    {
        return getById(id);
    }
    [[nodiscard]] QList<GroupCategory> getGroupCategories() const;

    /// The category named "DEFAULT", created on first use.
    GroupCategory getDefautGroupCategory();
};

} // namespace store
