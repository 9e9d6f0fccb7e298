/*
 * Reads the personcategoryinfo table, whose rows tie a person to a category and hold the details
 * that go with it, such as playing styles or certifications. The column map goes to the TableDao
 * base, which runs both queries.
 */
#include "store/people/PersonCategoryInfo.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<PersonCategoryInfo> memberships{
    "personcategoryinfo",
    {
        {"person_id", &PersonCategoryInfo::personID},
        {"person_category_id", &PersonCategoryInfo::personCategoryID},
        {"status", &PersonCategoryInfo::status},
        {"bowling_style", &PersonCategoryInfo::bowlingStyle},
        {"batting_style", &PersonCategoryInfo::battingStyle},
        {"highest_level", &PersonCategoryInfo::highestLevel},
        {"certifications", &PersonCategoryInfo::certifications},
        {"institution_name", &PersonCategoryInfo::institutionName},
        {"experience_level", &PersonCategoryInfo::experienceLevel},
        {"last_update", &PersonCategoryInfo::lastUpdate},
    }};

} // namespace

PersonCategoryInfoDao::PersonCategoryInfoDao() : TableDao(memberships) {}

QList<PersonCategoryInfo> PersonCategoryInfoDao::getPersonCategoryInfos() const
{
    return getList(u"SELECT * FROM personcategoryinfo ORDER BY last_update DESC"_s);
}

PersonCategoryInfo
PersonCategoryInfoDao::getPersonCategoryInfoByPersonCategory(int personId, int categoryId) const
{
    // With several rows for the same pair, the one used is whichever the database gives first, as
    // the query sets no order. A caller tells a miss by the empty record, not by an optional.
    return getFirstOrEmpty(
        u"SELECT * FROM personcategoryinfo WHERE person_id = ? AND person_category_id = ?"_s,
        {personId, categoryId});
}

} // namespace store
