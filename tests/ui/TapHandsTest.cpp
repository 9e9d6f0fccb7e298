/*
 * Plays the same awkward match once by commands and once by taps, and expects both to store the
 * same rows. A second test expects the taps to throw on a logged warning and on a choice that the
 * screen refuses.
 */
#include "replay/TapHands.h"

#include "replay/CommandHands.h"
#include "support/DatabaseTest.h"
#include "support/Scorebook.h"

using namespace testing;
using namespace support;

namespace replay {
namespace {

/// What real matches seldom ask for, such as leaving the field view while a long over is open.
QStringList scoreAwkwardMatch(Hands& hands)
{
    hands.setUp(sidesAAndB(multiDay));
    play(hands, "1 0 7 0 C:b2 0");
    hands.addBall();
    play(hands, "WD");
    hands.correct({.innings = 1, .ball = 2, .runs = 2});
    hands.reopen();
    play(hands, "1");
    hands.endInnings();
    play(hands, "4BY");
    hands.penalty("A");
    hands.followOn();
    play(hands, "1 2");
    // Innings 3 is side B's again because of the follow-on, so "b5" can be its striker.
    hands.correct({.innings = 3, .ball = 2, .striker = "b5"});
    return everythingStored();
}

TEST(TapHandsTest, StoreWhatTheCommandsStore)
{
    QStringList byCommands;
    {
        // The block ends the first run and its database before the second begins; only the list of
        // rows is carried over.
        const TemporaryDatabase database;
        CommandHands hands;
        byCommands = scoreAwkwardMatch(hands);
    }
    const TemporaryDatabase database;
    TapHands hands(database.path());
    EXPECT_THAT(scoreAwkwardMatch(hands), ElementsAreArray(byCommands));
}

TEST(TapHandsTest, FailOnAWarningOrARefusal)
{
    const TemporaryDatabase database;
    TapHands hands(database.path());
    hands.setUp(sidesAAndB(limitedOvers));
    play(hands, "0 0 0 0 0 0");

    // The next call has to throw for this warning, and the one after it for its own refusal, whose
    // text is checked.
    qWarning("A binding has gone wrong.");
    EXPECT_THROW(hands.strike("a1"), platform::Error);

    EXPECT_THAT([&] { hands.bowler("b11"); },
                ThrowsMessage<platform::Error>(HasSubstr("Please Select Different Bowler")));
}

} // namespace
} // namespace replay
