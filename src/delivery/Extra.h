#pragma once

#include "delivery/OrbelConstants.h"

#include <concepts>
#include <utility>
#include <variant>

namespace delivery {

struct Transaction;

/// What all extras hold. By itself it is the neutral extra, which changes nothing.
struct Extra {
    int id = 0;
    int penalty = 0; ///< what the kind costs by itself
    int runs = 0;    ///< what it counted on its delivery

    void process(Transaction& /*ball*/) {}
    void undo(Transaction& /*ball*/) {}

    bool operator==(const Extra&) const = default;
};

struct Wide : Extra {
    static constexpr int KIND_ID = OrbelConstants::EXTRA_WIDE_ID;

    void process(Transaction& ball);
    void undo(Transaction& ball);

    bool operator==(const Wide&) const = default;
};

struct NoBall : Extra {
    static constexpr int KIND_ID = OrbelConstants::EXTRA_NOBALL_ID;

    bool overStepping = false;

    void process(Transaction& ball);
    void undo(Transaction& ball);

    bool operator==(const NoBall&) const = default;
};

/// Runs that were not made off the bat: byes and leg byes differ only in name.
struct UnhitRuns : Extra {
    void process(Transaction& ball);
    void undo(Transaction& ball);

    bool operator==(const UnhitRuns&) const = default;
};

struct Byes : UnhitRuns {
    static constexpr int KIND_ID = OrbelConstants::EXTRA_BYES_ID;
};

struct LegByes : UnhitRuns {
    static constexpr int KIND_ID = OrbelConstants::EXTRA_LEGBYES_ID;
};

using INoBall = NoBall;

/// An extra of any kind, held by value. `extra->runs` reaches what all kinds have in common.
class IExtra {
public:
    IExtra() = default;
    IExtra(const std::derived_from<Extra> auto& extra) : _extra(extra) {}

    /// The extra of the kind with that id; the neutral one for any other id.
    [[nodiscard]] static IExtra ofKind(int id, int penalty);

    template <std::derived_from<Extra> Kind>
    [[nodiscard]] bool is() const
    {
        return std::holds_alternative<Kind>(_extra);
    }

    /// Whether it is a no-ball for which the bowler overstepped. Only a no-ball can be made so.
    [[nodiscard]] bool overStepping() const;
    void setOverStepping(bool overStepping);

    const Extra* operator->() const;
    Extra* operator->();

    void process(Transaction& ball);
    void undo(Transaction& ball);

    bool operator==(const IExtra&) const = default;

private:
    std::variant<Extra, Wide, NoBall, Byes, LegByes> _extra;
};

} // namespace delivery
