#pragma once

#include "delivery/EditTransactionResult.h"
#include "delivery/Innings.h"
#include "delivery/MatchInterruption.h"
#include "scoring/state/InningsExtras.h"
#include "store/match/MatchFixture.h"
#include "store/match/MatchTarget.h"
#include "store/match/ZOR.h"

#include <QStringList>

#include <optional>

namespace scoring {

/// Everything that the screens and the scoring commands tell each other, as one value.
struct ScoreboardState {
    // The values of batsmanType.
    static inline const QString STRIKER = QStringLiteral("STRIKER");
    static inline const QString NONSTRIKER = QStringLiteral("NONSTRIKER");

    /// The innings of a match whose extras are kept here.
    static constexpr int INNINGS_WITH_TOTALS = 4;

    // The open match.
    store::MatchFixture matchFixture;
    std::optional<store::ZOR> zorMatch; ///< its identifier on the server
    QList<delivery::IExtra> extras;     ///< one of each kind, for the pad to copy
    delivery::Penalty penaltyMaster;

    /// The delivery being entered. Commands leave a clean one here, and the pad fills it in.
    std::optional<delivery::Transaction> currentTrans = delivery::Transaction();

    // The input of the other commands.
    std::optional<delivery::Transaction> modifyTrans = delivery::Transaction();
    int penaltyTeam = 0;
    delivery::Player bowlerPlayer;
    bool blnReplace = false; ///< bowlerPlayer is given the running over, not just the next ball
    QString batsmanType;
    std::optional<delivery::Player> outBattingPlayer;
    std::optional<delivery::Player> inBattingPlayer;
    delivery::MatchInterruption objMatchInterruption;

    // Results.
    QList<delivery::Player> currBattingPlayers;
    QList<delivery::Player> currBowlingPlayers;
    QList<delivery::Player> batsman; ///< those who can still bat, the two at the crease included
    QStringList arrBalls;            ///< a label for each ball of the running over
    QList<delivery::Innings> arrInnings;
    QList<delivery::MatchInterruption> matchInterruptions;
    QList<ExtraTotal> totalExtras1;
    QList<ExtraTotal> totalExtras2;
    QList<ExtraTotal> totalExtras3;
    QList<ExtraTotal> totalExtras4;
    int totalPenalties1 = 0;
    int totalPenalties2 = 0;
    int totalPenalties3 = 0;
    int totalPenalties4 = 0;
    store::MatchTarget matchTarget;
    bool blnBatsmanUpdateReplace = false; ///< the batsman of batsmanType is on a stored ball
    delivery::EditTransactionResult editTransResult;

    // No command reads or writes these yet.
    QString battingCardXML;
    int balls = 0;
    bool isOverEnd = false;
    bool blnMatchVersionType = false;
    QList<delivery::Player> playersTeam1;
    QList<delivery::Player> playersTeam2;
    QList<store::MatchFixture> searchResArr;

    /// The extras and penalties of an innings by its number; none for an innings not kept here.
    [[nodiscard]] InningsExtras extrasOf(int innings) const;
    void setExtrasOf(int innings, const InningsExtras& totals);

    /// A copy of the loaded extra of that kind, for a delivery to carry.
    template <std::derived_from<delivery::Extra> Kind>
    [[nodiscard]] delivery::IExtra newExtra() const
    {
        const auto loaded = std::ranges::find_if(extras, &delivery::IExtra::is<Kind>);
        return loaded == extras.end() ? delivery::IExtra(Kind()) : *loaded;
    }

    bool operator==(const ScoreboardState&) const = default;
};

} // namespace scoring
