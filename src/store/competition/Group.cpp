/*
 * Maps the groupmaster table to Group records, lists them and supplies the default group, whose
 * creation may in turn create the default category.
 */
#include "store/competition/Group.h"

#include "store/competition/DefaultRow.h"
#include "store/competition/GroupCategory.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<Group> groups{"groupmaster",
                          {
                              {"group_category_id", &Group::groupCategoryId},
                              {"name", &Group::name},
                              {"description", &Group::description},
                              {"status", &Group::status},
                              {"last_update", &Group::lastUpdate},
                          }};

} // namespace

GroupDao::GroupDao() : TableDao(groups) {}

QList<Group> GroupDao::getGroups() const
{
    return getList(u"SELECT * FROM groupmaster ORDER BY last_update, name"_s);
}

Group GroupDao::getDefautGroup()
{
    // The lambda runs only when no group named DEFAULT is stored, so the category is left alone
    // otherwise. The category comes first because the new group must carry its id.
    return defaultRow(*this, groups, [this] {
        return Group{.groupCategoryId = sibling<GroupCategoryDao>().getDefautGroupCategory().id,
                     .description = u"DEFAULT GROUP"_s};
    });
}

} // namespace store
