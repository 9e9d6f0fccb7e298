#pragma once

#include "replay/CommandHands.h"
#include "scoring/ledger/Failure.h"
#include "scoring/ledger/TransactionManager.h"
#include "scoring/state/PlayerChange.h"
#include "support/Audit.h"
#include "support/DatabaseTest.h"
#include "support/Scorebook.h"

namespace scoring {

using namespace support;
using replay::End;
using testing::ElementsAre;
using testing::IsEmpty;
using Command = ScoreBoardEvent;

/// A limited-overs match between A and B, open and about to begin. When the test is over, the cards
/// must agree with the balls.
class MatchTest : public DatabaseTest {
protected:
    MatchTest() { start(limitedOvers); }
    void TearDown() override { EXPECT_THAT(audit(), IsEmpty()); }

    void start(const QString& version, int playersASide = 11)
    {
        hands.setUp(sidesAAndB(version, playersASide));
    }

    void play(const QString& balls) { support::play(hands, balls); }

    [[nodiscard]] static delivery::Transaction next()
    {
        return liveState().currentTrans.value_or(delivery::Transaction());
    }

    /// A player of either side, by the first letter of his name.
    [[nodiscard]] delivery::Player player(const QString& name) const
    {
        const store::MatchFixture& fixture = liveState().matchFixture;
        return hands.player(name.startsWith(u'a') ? fixture.teamTour1Id : fixture.teamTour2Id,
                            name);
    }

    void changeBatsman(const QString& mode, const delivery::Player& out, const QString& in)
    {
        model.update([&](ScoreboardState& state) {
            state.outBattingPlayer = out;
            state.inBattingPlayer = player(in);
        });
        hands.send(mode);
    }

    void change(const PlayerChange& change)
    {
        hands.send(Command::MODE_ADDEDIT_PLAYER, QVariant::fromValue(change));
    }

    [[nodiscard]] static int personOf(const QString& name)
    {
        return column("id FROM person WHERE display_name = '" + name + "'").toInt();
    }

    /// The values that "SELECT " and the text give, with blanks between.
    [[nodiscard]] static QString column(const QString& selection)
    {
        QStringList values;
        for (const QVariantMap& row : TemporaryDatabase::query("SELECT " + selection))
            values.append(row.first().toString());
        return values.join(u' ');
    }

    /// The action is refused for that reason, and stores nothing.
    static void expectRefusal(const char* reason, const std::function<void()>& action)
    {
        const QStringList before = everythingStored();
        EXPECT_THAT(action, testing::ThrowsMessage<Refusal>(testing::HasSubstr(reason)));
        EXPECT_EQ(everythingStored(), before);
    }

    platform::FixedClock clock{QDateTime(QDate(2026, 6, 12), QTime(10, 30), Qt::UTC)};
    ScoreboardModel& model = ScoreboardModel::getInstance();
    replay::CommandHands hands;
};

} // namespace scoring
