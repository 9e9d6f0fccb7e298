/*
 * Maps the division table to Division records and lists them, either all of them or those of a
 * single phase.
 */
#include "store/competition/Division.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

// Pairs columns with the fields that hold their values. The record's id has no entry, so it is not
// among the columns named here.
const Table<Division> divisions{"division",
                                {
                                    {"name", &Division::name},
                                    {"phase_id", &Division::phaseID},
                                    {"division_rank", &Division::divisionRank},
                                    {"no_of_teams", &Division::noOfTeams},
                                    {"status", &Division::status},
                                    {"last_update", &Division::lastUpdate},
                                }};

} // namespace

DivisionDao::DivisionDao() : TableDao(divisions) {}

QList<Division> DivisionDao::getDivisions() const
{
    // The name only settles the order of rows that share a last_update.
    return getList(u"SELECT * FROM division ORDER BY last_update, name"_s);
}

QList<Division> DivisionDao::getDivisionsByCalPhaseID(int phaseId) const
{
    // Rows with the same last_update fall back to the higher id, so the order is fully fixed.
    return getList(
        u"SELECT * FROM division WHERE phase_id = ? ORDER BY last_update DESC, id DESC"_s,
        {phaseId});
}

} // namespace store
