/*
 * Maps the groupcategorymaster table to GroupCategory records, lists them and supplies the default
 * category on which the default group depends.
 */
#include "store/competition/GroupCategory.h"

#include "store/competition/DefaultRow.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<GroupCategory> categories{"groupcategorymaster",
                                      {
                                          {"name", &GroupCategory::name},
                                          {"description", &GroupCategory::description},
                                          {"status", &GroupCategory::status},
                                          {"last_update", &GroupCategory::lastUpdate},
                                      }};

} // namespace

GroupCategoryDao::GroupCategoryDao() : TableDao(categories) {}

QList<GroupCategory> GroupCategoryDao::getGroupCategories() const
{
    return getList(u"SELECT * FROM groupcategorymaster ORDER BY last_update, name"_s);
}

GroupCategory GroupCategoryDao::getDefautGroupCategory()
{
    // Only the description is given here, since defaultRow fills in the name, status and time. A
    // stored row is returned as it stands, so a changed description survives, whereas renaming the
    // row makes the next call create another.
    return defaultRow(*this, categories,
                      [] { return GroupCategory{.description = u"DEFAULT CATEGORY"_s}; });
}

} // namespace store
