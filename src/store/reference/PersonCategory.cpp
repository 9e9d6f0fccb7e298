/*
 * Maps personcategory to PersonCategory and lists the categories through the TableDao base.
 */
#include "store/reference/PersonCategory.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<PersonCategory> categories{"personcategory",
                                       {
                                           {"name", &PersonCategory::name},
                                           {"last_update", &PersonCategory::lastUpdate},
                                       }};

} // namespace

PersonCategoryDao::PersonCategoryDao() : TableDao(categories) {}

QList<PersonCategory> PersonCategoryDao::getPersonCategories() const
{
    // The order is not that of the ids: of the starting rows, Club with id 6 comes first and
    // Player with id 1 third.
    return getList(u"SELECT * FROM personcategory ORDER BY name"_s);
}

} // namespace store
