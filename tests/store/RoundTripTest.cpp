/*
 * Fills a table with one row of made-up values, loads it through its DAO into a record, and writes
 * that record back, first as a new row and then over a blanked one. The outcome is judged on the
 * raw row that SELECT * returns, so a column the record neither reads nor writes still shows up as
 * a difference. Columns and their types come from the schema at run time, which means a column
 * added to a listed table is tested without further work. Balls have a test of their own, because
 * one of their columns is read but not written.
 */
#include "store/competition/Association.h"
#include "store/competition/CalendarPhase.h"
#include "store/competition/Division.h"
#include "store/competition/Ground.h"
#include "store/competition/Group.h"
#include "store/competition/GroupCategory.h"
#include "store/competition/Team.h"
#include "store/competition/TeamTournament.h"
#include "store/competition/Tournament.h"
#include "store/competition/TournamentCalender.h"
#include "store/competition/Zone.h"
#include "store/match/BallByBall.h"
#include "store/match/MatchBatting.h"
#include "store/match/MatchBowling.h"
#include "store/match/MatchFixture.h"
#include "store/match/MatchInterruption.h"
#include "store/match/MatchPenalty.h"
#include "store/match/MatchPowerPlay.h"
#include "store/match/MatchTarget.h"
#include "store/match/SyncSettings.h"
#include "store/match/ZOR.h"
#include "store/people/MatchPlayer.h"
#include "store/people/Person.h"
#include "store/people/PersonCategoryInfo.h"
#include "store/people/TeamTournamentPlayer.h"
#include "store/reference/Dissmisal.h"
#include "store/reference/Extra.h"
#include "store/reference/MatchFormat.h"
#include "store/reference/PersonCategory.h"
#include "store/reference/Phase.h"
#include "support/DatabaseTest.h"

#include <QRegularExpression>

namespace store {
namespace {

/// Reads a row in which every column holds something of its own, and writes it back as another.
class RoundTrip : public support::DatabaseTest {
protected:
    // Drops the id, so that a rewritten row may carry another one and still compare equal. If the
    // table is empty, the failed count is recorded and an empty map comes back, so the caller runs
    // on.
    QVariantMap onlyRowOf(const QString& table) const
    {
        const RawRows rows = database.query("SELECT * FROM " + table);
        EXPECT_EQ(rows.size(), 1);
        QVariantMap row = rows.value(0);
        row.remove("id");
        return row;
    }

    QVariantMap fill(const QString& table) const
    {
        // A column that is read into a bool can give back only 0 or 1, so a number such as 103
        // would not survive. An integer flag whose name this pattern misses has to be added here.
        const QRegularExpression flag("^is_|^day_night$|^team_player_status$");
        QVariantList values;
        for (const QVariantMap& column : database.query("PRAGMA table_info(" + table + ")")) {
            const QString name = column["name"].toString();
            const QString type = column["type"].toString();
            // The value follows from the column's position, so two swapped columns are noticed.
            // Position 3 gives 103 as INTEGER, 103.43 as NUMERIC and 1751000000721 milliseconds as
            // DATE, whose odd 721 also shows whether milliseconds are kept.
            const int own = 100 + column["cid"].toInt();
            if (type == "INTEGER")
                values.append(name.contains(flag) ? 1 : own);
            else if (type == "NUMERIC")
                values.append(own + 0.43);
            else if (type == "DATE")
                values.append(QDateTime::fromMSecsSinceEpoch(own * 17'000'000'007));
            else
                values.append(name + " O'Neil \"50%\" <b> & ?1 सचिन 🏏");
        }
        database.query("DELETE FROM " + table);
        database.query("INSERT INTO " + table + " VALUES (?" +
                           QString(", ?").repeated(values.size() - 1) + ")",
                       values);
        return onlyRowOf(table);
    }

    template <typename Dao>
    void check(const QString& table)
    {
        SCOPED_TRACE(table.toStdString());
        Dao dao;
        const QVariantMap original = fill(table);
        const auto read = [&] { return dao.getFirstOrEmpty("SELECT * FROM " + table); };
        auto record = read();

        database.query("DELETE FROM " + table);
        dao.create(record);
        // Comparing records alone would not do: a column unknown to the record would be missing
        // from both sides.
        EXPECT_EQ(onlyRowOf(table), original);
        EXPECT_EQ(read(), record);

        if constexpr (HasRowId<decltype(record)>) {
            // The match stays, since a target's is not rewritten.
            QStringList columns = original.keys();
            columns.removeOne("match_id");
            // Joining a and b gives "a = NULL, b = NULL". Whatever the update below leaves out
            // therefore stays NULL and fails the comparison, which also fails if a second row is
            // inserted instead.
            database.query("UPDATE " + table + " SET " + columns.join(" = NULL, ") + " = NULL");
            dao.saveOrUpdate(record);
            EXPECT_EQ(onlyRowOf(table), original);
        }
    }
};

TEST_F(RoundTrip, LosesNoColumnOfAnyRecord)
{
    check<AssociationDao>("associationmaster");
    check<CalendarPhaseDao>("calendarphases");
    check<DismissalDao>("dismissaltypemaster");
    check<DivisionDao>("division");
    check<ExtraDao>("extramaster");
    check<GroundDao>("groundmaster");
    check<GroupCategoryDao>("groupcategorymaster");
    check<GroupDao>("groupmaster");
    check<MatchBattingDao>("matchbattingdetails");
    check<MatchBowlingDao>("matchbowlingdetails");
    check<MatchFixtureDao>("matchfixtures");
    check<MatchFormatDao>("matchformatmaster");
    check<MatchInterruptionDao>("matchinterruptions");
    check<MatchPenaltyDao>("matchpenaltydetails");
    check<MatchPlayerDao>("matchplayers");
    check<MatchPowerPlayDao>("matchpowerplaydetails");
    check<MatchTargetDao>("matchtarget");
    check<PersonDao>("person");
    check<PersonCategoryDao>("personcategory");
    check<PersonCategoryInfoDao>("personcategoryinfo");
    check<PhaseDao>("phasemaster");
    check<SyncSettingsDao>("syncsettings");
    check<TeamDao>("teammaster");
    check<TeamTournamentDao>("teamtournament");
    check<TeamTournamentPlayerDao>("teamtourplayerinfo");
    check<TournamentCalendarDao>("tournamentcalender");
    check<TournamentDao>("tournamentmaster");
    check<ZoneDao>("zonemaster");
    check<ZORDao>("zor");
}

TEST_F(RoundTrip, WritesEveryColumnOfABallButItsEnd)
{
    QVariantMap original = fill("ballbyballdetail");
    const BallByBall ball = BallByBallDao().getFirstOrEmpty("SELECT * FROM ballbyballdetail");
    // Taking the value also removes it from the expected row, which the final comparison relies
    // on.
    EXPECT_EQ(ball.bowlingEnd, original.take("bowling_end").toString());

    database.query("DELETE FROM ballbyballdetail");
    database.query(ballByBallTable().insertStatement(), ballByBallTable().values(ball));
    QVariantMap copy = onlyRowOf("ballbyballdetail");
    EXPECT_TRUE(copy.take("bowling_end").isNull());
    EXPECT_EQ(copy, original);
}

} // namespace
} // namespace store
