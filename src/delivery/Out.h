#pragma once

#include <QString>

namespace delivery {

struct PlayerInfo;
struct Transaction;

/// How a batsman's innings ended, or "Not Out".
struct Out {
    static inline const QString OUT_NOTOUT = QStringLiteral("Not Out");
    static inline const QString OUT_BOWLED = QStringLiteral("B");
    static inline const QString OUT_CAUGHT = QStringLiteral("C");
    static inline const QString OUT_CAUGHT_AND_BOWLED = QStringLiteral("C&B");
    static inline const QString OUT_LBW = QStringLiteral("LBW");
    static inline const QString OUT_ST = QStringLiteral("ST");
    static inline const QString OUT_RO = QStringLiteral("RO");
    static inline const QString OUT_RETIRED_OUT = QStringLiteral("Retired Out");
    static inline const QString OUT_RETIRED_HURT = QStringLiteral("Retired Hurt");
    static inline const QString OUT_RETIRED_NOT_OUT = QStringLiteral("Retired Not Out");
    static inline const QString OUT_HIT_WICKET = QStringLiteral("Hit Wicket");
    static inline const QString OUT_HANDLE_BALL = QStringLiteral("Handled The Ball");
    static inline const QString OUT_HIT_BALL_TWICE = QStringLiteral("Hit The Ball Twice");
    static inline const QString OUT_OBTRUCT_FIELD = QStringLiteral("Obstruct Field");
    static inline const QString OUT_TIMEDOUT = QStringLiteral("Timed Out");

    QString outType = OUT_NOTOUT;
    int id = 0;

    /// The dismissal of that name or id, with both filled in.
    [[nodiscard]] static Out named(const QString& name) { return {name, outTypeByName(name)}; }
    [[nodiscard]] static Out withId(int id) { return {outTypeById(id), id}; }

    /// The empty text for an id that is no kind.
    [[nodiscard]] static QString outTypeById(int id);

    /// 0 for a name that is no kind.
    [[nodiscard]] static int outTypeByName(const QString& name);

    [[nodiscard]] bool isNotOut() const { return outType == OUT_NOTOUT; }
    [[nodiscard]] bool isTeamWicket() const;
    [[nodiscard]] bool isRetirement() const;

    /// Whether the batsman may still come to the crease in this innings.
    [[nodiscard]] bool canBat() const;

    /// Whether the batsman at the bowler's end can be out so.
    [[nodiscard]] bool canBefallNonStriker() const;

    /// Whether the runs of the ball count in spite of the dismissal.
    [[nodiscard]] bool canProcessPlayerRuns() const;

    /// Whether a batsman can be dismissed in this way by that delivery.
    [[nodiscard]] bool standsOn(const Transaction& ball) const;

    /// Counts the dismissal that the figures carry, or drops it if it does not stand.
    static void process(Transaction& ball, PlayerInfo& figures);
    static void undo(Transaction& ball, PlayerInfo& figures);

    bool operator==(const Out&) const = default;
};

using IOut = Out;

} // namespace delivery
