/*
 * Defines the phase record, its DAO, and a manager that exposes the DAO's public calls through
 * private inheritance.
 */
#pragma once

#include "store/Status.h"
#include "store/TableDao.h"

namespace store {

/// A phase of a tournament's edition.
struct CalendarPhase : WithStatus {
    int id = 0;
    int calendarID = 0;
    QString description;
    bool isLeague = false;
    // Stored and read like any other field; neither list query sorts by it.
    int phaseOrder = 0;
    QString phaseStatus;
    // When the column is selected but holds no valid date, Table::read sets the epoch, so an
    // invalid value means that the row was not read with it.
    QDateTime lastUpdate;

    bool operator==(const CalendarPhase&) const = default;
};

class CalendarPhaseDao : public TableDao<CalendarPhase> {
public:
    CalendarPhaseDao();

    [[nodiscard]] std::optional<CalendarPhase> getCalendarPhase(int id) const
    {
        return getById(id);
    }
    [[nodiscard]] QList<CalendarPhase> getCalendarPhases() const;

    /// The phases of an edition, the last written first.
    [[nodiscard]] QList<CalendarPhase> getCalendarPhasesByTourCal(int calendarId) const;
};

class CalendarPhaseManager : CalendarPhaseDao {
public:
    using CalendarPhaseDao::create;
    using CalendarPhaseDao::getCalendarPhase;
    using CalendarPhaseDao::getCalendarPhases;
    using CalendarPhaseDao::getCalendarPhasesByTourCal;
    using CalendarPhaseDao::saveOrUpdate;
    using CalendarPhaseDao::update;
};

} // namespace store
