/*
 * Reads the kinds of dismissal from dismissaltypemaster, and finds the kind that ended a batsman's
 * innings by joining his batting record to that table.
 */
#include "store/reference/Dissmisal.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<Dissmisal> dismissals{"dismissaltypemaster",
                                  {
                                      {"name", &Dissmisal::name},
                                      {"short_name", &Dissmisal::shortName},
                                      {"last_update", &Dissmisal::lastUpdate},
                                  }};

} // namespace

DismissalDao::DismissalDao() : TableDao(dismissals) {}

QList<Dissmisal> DismissalDao::getDismissals() const
{
    return getList(u"SELECT * FROM dismissaltypemaster ORDER BY name"_s);
}

std::optional<Dissmisal> DismissalDao::getDismissalTypeByName(const QString& name) const
{
    // Just the stored name is put in upper case. A row "Run Out" is found by "RUN OUT" but not by
    // "Run Out".
    return getItem(u"SELECT * FROM dismissaltypemaster WHERE UPPER(name) = ?"_s, name);
}

std::optional<Dissmisal> DismissalDao::getDismissalByMatchBattingDetails(int batsmanId, int matchId,
                                                                         int teamId) const
{
    // A batsman may have a row for each innings, so the lowest batting.id decides. The inner join
    // drops rows whose dismissal_type matches no kind, as for a batsman not out. Taking kind.*
    // keeps the batting row's id out of the record.
    return getFirst(u"SELECT kind.* FROM matchbattingdetails batting "
                    "JOIN dismissaltypemaster kind ON kind.id = batting.dismissal_type "
                    "WHERE batsman_id = ? AND match_id = ? AND team_id = ? ORDER BY batting.id"_s,
                    {batsmanId, matchId, teamId});
}

Dissmisal DismissalDao::getDismissalTypeId(const QString& /*name*/) const
{
    return {};
}

} // namespace store
