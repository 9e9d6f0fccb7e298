/*
 * Maps matchformatmaster to MatchFormat and lists the formats through the TableDao base.
 */
#include "store/reference/MatchFormat.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<MatchFormat> formats{"matchformatmaster",
                                 {
                                     {"name", &MatchFormat::name},
                                     {"last_update", &MatchFormat::lastUpdate},
                                 }};

} // namespace

MatchFormatDao::MatchFormatDao() : TableDao(formats) {}

QList<MatchFormat> MatchFormatDao::getMatchFormats() const
{
    // Sorted by name and not by id, so "ONE DAY" comes before "TEST" whichever was added first.
    return getList(u"SELECT * FROM matchformatmaster ORDER BY name"_s);
}

} // namespace store
