#pragma once

#include "delivery/Out.h"
#include "delivery/RunType.h"
#include "platform/Clock.h"

namespace delivery {

/// A batsman's time at the crease.
struct PlayerDuration {
    QDateTime inTime = platform::now();
    QDateTime outTime = inTime;
    QString totalDuration; ///< whole minutes, in digits

    bool operator==(const PlayerDuration&) const = default;
};

/// A player's figures in one innings: his batting if his side is in, his bowling if it fields.
struct PlayerInfo {
    int innings = 0; ///< 0 in a record that belongs to no innings
    int orderNo = 1;

    int totalRuns = 0;
    int runs = 0; ///< off the last ball he faced
    int ballsFaced = 0;
    Out out;
    PlayerDuration duration;
    RunType battingRunType;

    int totalRunsGiven = 0;
    int runsGiven = 0; ///< off the last ball he bowled
    int ballsBowled = 0;
    double startOverNo = 0.1;
    double oversBowled = 0;
    int wickets = 0;
    int maidens = 0;
    int wides = 0;
    int noBalls = 0;
    RunType bowlingRunType;

    [[nodiscard]] double battingStrikeRate() const; ///< runs for every 100 balls faced
    [[nodiscard]] double bowlingStrikeRate() const; ///< balls for every wicket
    [[nodiscard]] double bowlingAvg() const;        ///< runs given for every ball
    [[nodiscard]] double econ() const;              ///< runs given for every six balls

    // A delivery with extras is left to them: they know who is charged with what.
    void processBattingInfo(Transaction& ball);
    void processBowlingInfo(Transaction& ball);
    void processOut(Transaction& ball);
    void processBowlingOverInfo();
    void undoBattingInfo(Transaction& ball);
    void undoBowlingInfo(Transaction& ball);
    void undoOut(Transaction& ball);
    void undoBowlingOverInfo();

    bool operator==(const PlayerInfo&) const = default;
};

using IPlayerDuration = PlayerDuration;
using IPlayerInfo = PlayerInfo;

} // namespace delivery
