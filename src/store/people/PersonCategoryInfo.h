#pragma once

#include "store/Status.h"
#include "store/TableDao.h"

namespace store {

/// That a person is a player, an umpire or the like, with what is known of him as one.
struct PersonCategoryInfo : WithStatus {
    int id = 0;
    int personID = 0;
    int personCategoryID = 0;
    QString status;
    QString bowlingStyle;
    QString battingStyle;
    QString highestLevel;
    QString certifications;
    QString institutionName;
    QString experienceLevel;
    QDateTime lastUpdate;

    bool operator==(const PersonCategoryInfo&) const = default;
};

class PersonCategoryInfoDao : public TableDao<PersonCategoryInfo> {
public:
    PersonCategoryInfoDao();

    [[nodiscard]] std::optional<PersonCategoryInfo> getPersonCategoryInfo(int id) const
    {
        return getById(id);
    }
    [[nodiscard]] QList<PersonCategoryInfo> getPersonCategoryInfos() const;

    /// An empty record when the person is not of the category.
    [[nodiscard]] PersonCategoryInfo getPersonCategoryInfoByPersonCategory(int personId,
                                                                           int categoryId) const;
};

class PersonCategoryInfoManager : PersonCategoryInfoDao {
public:
    using PersonCategoryInfoDao::create;
    using PersonCategoryInfoDao::getPersonCategoryInfo;
    using PersonCategoryInfoDao::getPersonCategoryInfoByPersonCategory;
    using PersonCategoryInfoDao::getPersonCategoryInfos;
    using PersonCategoryInfoDao::saveOrUpdate;
    using PersonCategoryInfoDao::update;
};

} // namespace store
