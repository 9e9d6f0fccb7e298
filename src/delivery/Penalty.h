#pragma once

#include <QString>

namespace delivery {

struct Transaction;

/// Runs awarded to a side on top of what the ball yields. With id 0 it is no penalty.
struct Penalty {
    static const Penalty NONE;

    int id = 0;
    int penalty = 0; ///< what is awarded
    int runs = 0;    ///< what it counted on its delivery
    QString reason;

    void process(Transaction& ball);
    void undo(Transaction& ball);

    bool operator==(const Penalty&) const = default;
};

inline const Penalty Penalty::NONE{};

using IPenalty = Penalty;

} // namespace delivery
