#pragma once

#include "store/Status.h"
#include "store/TableDao.h"

namespace store {

/// One edition of a tournament.
struct TournamentCalender : WithStatus {
    int id = 0;
    int tournamentId = 0;
    QDateTime startDate;
    QDateTime endDate;
    int matchFixtureID = 0;
    int winningTeamID = 0;
    int losingTeamID = 0;
    int manOfTheSeriesID = 0;
    QString status;
    QDateTime lastUpdate;
    /// Read from the tournament, never written.
    QString tournamentName;

    /// "Cup [ Sun Apr 5 2026 - Sun Apr 12 2026]"
    [[nodiscard]] QString name() const;

    bool operator==(const TournamentCalender&) const = default;
};

/// Finds only editions whose tournament exists. Days and years are those of local time.
class TournamentCalendarDao : public TableDao<TournamentCalender> {
public:
    TournamentCalendarDao();

    [[nodiscard]] TournamentCalender getTournamentCal(int id) const;
    [[nodiscard]] QList<TournamentCalender> getTournamentCals() const;

    /// Each year in which an edition starts, as text under the key "TournYear".
    [[nodiscard]] RawRows getTournamentYrs() const;

    /// Of the editions that start this year, the last to start; else an empty one.
    [[nodiscard]] TournamentCalender getLatestTournamentCal(int tournamentId) const;

    /// The edition that starts and ends on these days, at whatever hour; else an empty one.
    [[nodiscard]] TournamentCalender getTournamentCalByTour(int tournamentId,
                                                            const QDateTime& startDate,
                                                            const QDateTime& endDate) const;
};

class TournamentCalendarManager : TournamentCalendarDao {
public:
    using TournamentCalendarDao::create;
    using TournamentCalendarDao::getLatestTournamentCal;
    using TournamentCalendarDao::getTournamentCal;
    using TournamentCalendarDao::getTournamentCalByTour;
    using TournamentCalendarDao::getTournamentCals;
    using TournamentCalendarDao::getTournamentYrs;
    using TournamentCalendarDao::saveOrUpdate;
    using TournamentCalendarDao::update;
};

} // namespace store
