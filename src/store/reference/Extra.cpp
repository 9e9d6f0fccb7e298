/*
 * Reads the kinds of extra, with the runs that each adds, from extramaster through the TableDao
 * base.
 */
#include "store/reference/Extra.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<Extra> extras{"extramaster",
                          {
                              {"name", &Extra::name},
                              {"short_name", &Extra::shortName},
                              {"runs", &Extra::runs},
                              {"last_update", &Extra::lastUpdate},
                          }};

} // namespace

ExtraDao::ExtraDao() : TableDao(extras) {}

QList<Extra> ExtraDao::getExtras() const
{
    return getList(u"SELECT * FROM extramaster ORDER BY id"_s);
}

std::optional<Extra> ExtraDao::getExtraByName(const QString& pattern) const
{
    // A pattern without wildcards stands for the name itself. One that fits several rows, such as
    // "%" on a table of two, gives nothing.
    return getItem(u"SELECT * FROM extramaster WHERE name LIKE ?"_s, pattern);
}

} // namespace store
