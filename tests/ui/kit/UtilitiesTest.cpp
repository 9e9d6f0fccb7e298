/*
 * The helpers are tested without a window, mostly by running tables of inputs against expected
 * results. The scaling test works through state that outlives it: `UIHandler::fixInterface` stores
 * its ratio in the single `UIUtility` instance, from which the test reads it back.
 */
#include "support/Printers.h"
#include "ui/kit/utilities/ArrayCollectionUtils.h"
#include "ui/kit/utilities/Logutil.h"
#include "ui/kit/utilities/Namesakes.h"
#include "ui/kit/utilities/OUtils.h"
#include "ui/kit/utilities/UIHandler.h"
#include "ui/kit/utilities/UIUtility.h"

namespace ui {
namespace {

TEST(UIHandler, ScalesOnlyTheKnownTablets)
{
    // Near misses matter here: 214 in place of 215 drops the Android device to 1, 901 in place of
    // 900 gives 0.6 instead of 0.5, and macOS with the Windows numbers is not scaled.
    const std::pair<platform::DeviceDescription, qreal> cases[] = {
        {{"Android 13", 800, 1280, 215}, 0.65}, {{"Windows 11", 1440, 900, 275}, 0.5},
        {{"Windows 11", 1440, 901, 275}, 0.6},  {{"Android 13", 800, 1280, 214}, 1},
        {{"macOS", 1440, 900, 275}, 1},
    };
    for (const auto& [device, ratio] : cases) {
        // The ratio persists between cases, so an unknown device must set it back to 1 rather than
        // leave the previous value.
        UIHandler::fixInterface(device);
        EXPECT_EQ(UIUtility::getInstance().scaleRatio(), ratio) << device.screenDpi;
    }
}

TEST(OUtils, PadsTheMonthAndNothingElse)
{
    // The moment is handed over in UTC but expected in local time. East of Greenwich, a missing
    // conversion would show 31 December.
    const QDateTime moment = QDateTime({2026, 1, 1}, {0, 5}).toUTC();
    EXPECT_EQ(OUtils::dateToDisplayString(moment, OUtils::DATE_FORMAT), "1/01/2026");
    // Any other format adds the time, with neither hour nor minute padded.
    EXPECT_EQ(OUtils::dateToDisplayString(moment, "anything else"), "1/01/2026 0:5");
    EXPECT_EQ(OUtils::toRoundedString(9), "09");
    EXPECT_EQ(OUtils::toRoundedString(10), "10");
    // Only numbers are padded; a string comes back as it is.
    EXPECT_EQ(OUtils::toRoundedString("9"), "9");
}

TEST(ArrayCollectionUtils, MovesAnItemNoFurtherThanTheEnds)
{
    using namespace ArrayCollectionUtils;
    // Up and down swap neighbours, so moving index 2 up gives "acbd". A move past an end, or an
    // index of -1, changes nothing.
    const std::tuple<int, QString, QString> cases[] = {
        {1, MOVE_BOTTOM, "acdb"}, {2, MOVE_TOP, "cabd"}, {2, MOVE_UP, "acbd"},
        {2, MOVE_DOWN, "abdc"},   {0, MOVE_UP, "abcd"},  {3, MOVE_DOWN, "abcd"},
        {-1, MOVE_TOP, "abcd"},
    };
    for (const auto& [index, direction, order] : cases) {
        QStringList list{"a", "b", "c", "d"};
        moveItem(list, index, direction);
        EXPECT_EQ(list.join(""), order);
    }
}

TEST(Namesakes, KeepTheWordInWhichANameParts)
{
    const QString eagles = "Eagles of the Northern Territory";
    const QStringList side{eagles + " 1",
                           eagles + " 2",
                           eagles,
                           "Mohammad Haris Ahmed Khan",
                           "Mohammad Hasnain Ahmed Khan",
                           "a1",
                           "a10",
                           "Smith",
                           "Smith"};
    // The tail starts at the first word that differs from a namesake's, never inside a word:
    // "Haris", not "ris". A name that is wholly the beginning of another keeps its last word,
    // "Territory". Names that part in their first word, or are identical, get an empty tail.
    const std::pair<QString, QString> cases[] = {
        {eagles + " 2", "2"},
        {eagles, "Territory"},
        {"Mohammad Haris Ahmed Khan", "Haris Ahmed Khan"},
        {"a10", ""},
        {"Smith", ""},
        {"Eagles", ""},
        {"", ""},
    };
    for (const auto& [name, tail] : cases)
        EXPECT_EQ(Namesakes::tailOf(name, side), tail) << qPrintable(name);

    QStringList oneByOne;
    for (const QString& name : side)
        oneByOne.append(Namesakes::tailOf(name, side));
    // The batch call must agree with the single one for each name, in the same order and with
    // duplicates kept.
    EXPECT_EQ(Namesakes::tailsOf(side), oneByOne);
}

TEST(Logutil, NamesALoggerAfterTheBareClass)
{
    EXPECT_EQ(Logutil::getLogger(UIUtility::getInstance()).name(), "UIUtility");
}

} // namespace
} // namespace ui
