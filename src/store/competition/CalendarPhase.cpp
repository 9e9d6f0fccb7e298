/*
 * Maps the phases of an edition to their table and reads them in two orders: the full list runs
 * from the oldest write to the latest, the list of one edition the other way.
 */
#include "store/competition/CalendarPhase.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

// Insert and update bind their values in this order, since the statements and the value list are
// both built from it.
const Table<CalendarPhase> phases{"calendarphases",
                                  {
                                      {"calendar_id", &CalendarPhase::calendarID},
                                      {"description", &CalendarPhase::description},
                                      {"is_league", &CalendarPhase::isLeague},
                                      {"phase_order", &CalendarPhase::phaseOrder},
                                      {"phaseStatus", &CalendarPhase::phaseStatus},
                                      {"last_update", &CalendarPhase::lastUpdate},
                                  }};

} // namespace

CalendarPhaseDao::CalendarPhaseDao() : TableDao(phases) {}

QList<CalendarPhase> CalendarPhaseDao::getCalendarPhases() const
{
    return getList(u"SELECT * FROM calendarphases ORDER BY last_update"_s);
}

QList<CalendarPhase> CalendarPhaseDao::getCalendarPhasesByTourCal(int calendarId) const
{
    // The id settles equal times: of rows 3 and 5 written at the same moment, 5 comes first.
    return getList(u"SELECT * FROM calendarphases WHERE calendar_id = ? "
                   "ORDER BY last_update DESC, id DESC"_s,
                   {calendarId});
}

} // namespace store
