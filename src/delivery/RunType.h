#pragma once

#include <QString>

namespace delivery {

struct Transaction;

/// A tally of strokes: a batsman's own, or those made off a bowler.
struct RunType {
    // The shot types of a delivery.
    static inline const QString RUNTYPE_FOURS = QStringLiteral("Fours");
    static inline const QString RUNTYPE_SIXES = QStringLiteral("Sixes");
    static inline const QString RUNTYPE_OTHERS = QStringLiteral("Others");

    /// The runs off the bat that the shot type stands for: 4, 6, or 0 for any other.
    [[nodiscard]] static int boundaryRuns(const QString& shotType)
    {
        return shotType == RUNTYPE_FOURS ? 4 : shotType == RUNTYPE_SIXES ? 6 : 0;
    }

    int dot = 0;
    int singles = 0;
    int twos = 0;
    int threes = 0;
    int fours = 0;
    int sixes = 0;

    void process(const Transaction& ball);
    void undo(const Transaction& ball);

    bool operator==(const RunType&) const = default;
};

using IRunType = RunType;

} // namespace delivery
