#pragma once

#include "platform/Clock.h"
#include "store/TableDao.h"
#include "store/match/BallByBall.h"
#include "store/match/MatchBatting.h"
#include "store/match/MatchBowling.h"

namespace store {

/// A match: who plays whom, where and when, under which officials, and how it ended.
struct MatchFixture {
    static inline const QString MATCH_VERSION_SHORT = QStringLiteral("Shorter Version");
    static inline const QString MATCH_VERSION_LONG = QStringLiteral("Longer Version");
    static inline const QString MATCH_VERSION_TT = QStringLiteral("TWENTY-TWENTY");
    static constexpr int MATCH_VERSION_SHORT_DAYS = 1;
    static constexpr int MATCH_VERSION_LONG_DAYS = 5;

    int id = 0;
    int tournamentCalendarId = 0;
    int divisionId = 0;
    QDateTime startDate = platform::now();
    QDateTime endDate;
    int groundId = 0;
    QString versionName;
    int homeTeamId = 0;
    QString homeTeamName;
    int teamTour1Id = 0;
    int teamTour2Id = 0;
    QString team1Name = QStringLiteral("");
    QString team2Name = QStringLiteral("");
    int battingTeamTourId = 0;
    QString umpire1;
    QString umpire2;
    QString thirdUmpire;
    QString reserveUmpire;
    QString matchReferee;
    QString scorer1;
    QString scorer2;
    bool dayNight = false;
    int tossWonBy = 0;
    QString tossDecision;
    int maxOvers = 0;
    int ballsPerOver = 0;
    int noOfPlayerToBat = 0;
    int noOfPlayerToField = 0;
    int teamTour1Point = 0;
    int teamTour2Point = 0;
    QString winningTeamName;
    QString manOfTheMatch;
    QString result;
    /// Overs that were never set read back as 0.
    std::optional<double> team1Innings1Overs;
    std::optional<double> team1Innings2Overs;
    std::optional<double> team2Innings1Overs;
    std::optional<double> team2Innings2Overs;
    int team1Innings1Score = 0;
    int team1Innings2Score = 0;
    int team2Innings1Score = 0;
    int Team2Innings2Score = 0;
    int Team1Innings1Wickets = 0;
    int Team1Innings2Wickets = 0;
    int Team2Innings1Wickets = 0;
    int Team2Innings2Wickets = 0;
    QString Team1CaptainName;
    QString Team2CaptainName;
    QString Team1WicketKeeper;
    QString Team2WicketKeeper;
    bool IsMatchComplete = false;
    QDateTime lastUpdate;
    /// Read from the tournament and the ground, never written.
    QString tournament_name;
    QString ground_name;

    /// "A vs B - Sat Jan 1 2005"
    [[nodiscard]] QString name() const;

    [[nodiscard]] bool isLimitedOvers() const { return versionName == MATCH_VERSION_SHORT; }

    bool operator==(const MatchFixture&) const = default;
};

/// A line of the home screen's list of matches.
struct RecentMatch {
    int id = 0;
    /// The tournament's name.
    QString name;
    /// "A VS B"
    QString match;
    QDateTime start_date;
    QDateTime end_date;
    QString version_name;

    bool operator==(const RecentMatch&) const = default;
};

/// What keeps a match from being scored.
struct Unfit {
    /// Its rows do not agree, as the rescue of a damaged file can leave them; else its set-up
    /// stopped before its last step.
    bool damaged = false;
    QString mark;   ///< a few words for its line in the list of matches
    QString reason; ///< the sentence that refuses it

    bool operator==(const Unfit&) const = default;
};

/// One innings in brief: its best batsmen and bowlers.
struct MatchSummary {
    QList<MatchBatting> matchBattings;
    QList<MatchBowling> matchBowlings;
    BallByBall ballByBall;

    bool operator==(const MatchSummary&) const = default;
};

/// Unless it says otherwise, a look-up finds only fixtures whose edition, tournament and ground
/// exist.
class MatchFixtureDao : public TableDao<MatchFixture> {
public:
    MatchFixtureDao();

    [[nodiscard]] std::optional<MatchFixture> getMatchFixtureById(int matchId) const;

    /// None unless the edition has exactly one fixture.
    [[nodiscard]] std::optional<MatchFixture> getMatchFixture(int calendarId) const;

    [[nodiscard]] QList<MatchFixture> getMatchFixtures() const;

    /// The fixture of these sides that starts at that very moment, or an empty one.
    [[nodiscard]] MatchFixture getMatchFixtureByTourCal(int calendarId, const QDateTime& startDate,
                                                        int teamTour1Id, int teamTour2Id) const;

    [[nodiscard]] QList<MatchFixture> getMatchFixturesByTourCal(int calendarId) const;

    /// An edition's fixtures as "MatchId", "matchName", "startdate", "result", "venue" and
    /// "version_name".
    [[nodiscard]] RawRows getMatchFixtByTourID(int calendarId) const;

    /// The fixtures, with a ground or without, whose three names are LIKE the patterns.
    [[nodiscard]] QList<MatchFixture> getsearchResult(const QString& team1Pattern,
                                                      const QString& team2Pattern,
                                                      const QString& tournamentPattern) const;

    /// Every match, with a ground or without, the earliest first.
    [[nodiscard]] QList<RecentMatch> getResentMatchFixtures() const;

    /// Why the match cannot be scored, if it cannot: it lacks its ground, its toss or two players
    /// on a side, which a set-up that stopped before its last step leaves out; or its rows do not
    /// agree, as a damaged file's rescue can leave them: it has balls and lacks one of those, or a
    /// ball is not whole, or names a side, an innings or a player that the file no longer has.
    /// Asked of one match at a time, for the rows in sight and the one opened, so that a long
    /// list costs no more to show; its balls cost two passes through those of that match.
    [[nodiscard]] std::optional<Unfit> whyNotSetUp(int matchId) const;
    [[nodiscard]] bool isSetUp(int matchId) const { return !whyNotSetUp(matchId); }

    [[nodiscard]] QList<MatchSummary> getMatchSummary(int matchId) const;

    /// The side's match before its latest, or an empty one.
    [[nodiscard]] MatchFixture getLastMatchPlayed(int teamTourId) const;

protected:
    [[nodiscard]] MatchFixture processRow(const Row& row) const override;
};

class MatchFixtureManager : MatchFixtureDao {
public:
    using MatchFixtureDao::create;
    using MatchFixtureDao::getLastMatchPlayed;
    using MatchFixtureDao::getMatchFixture;
    using MatchFixtureDao::getMatchFixtureById;
    using MatchFixtureDao::getMatchFixtureByTourCal;
    using MatchFixtureDao::getMatchFixtures;
    using MatchFixtureDao::getMatchFixturesByTourCal;
    using MatchFixtureDao::getMatchSummary;
    using MatchFixtureDao::getResentMatchFixtures;
    using MatchFixtureDao::getsearchResult;
    using MatchFixtureDao::isSetUp;
    using MatchFixtureDao::saveOrUpdate;
    using MatchFixtureDao::update;
    using MatchFixtureDao::whyNotSetUp;

    [[nodiscard]] RawRows getMatchFixturesByTournament(int calendarId) const
    {
        return getMatchFixtByTourID(calendarId);
    }
};

} // namespace store
