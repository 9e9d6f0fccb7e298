#pragma once

#include <QStringList>

#include <array>
#include <optional>

namespace replay {

enum class End { Striker, NonStriker };

struct Side {
    QString name;
    QStringList players;
    QStringList substitutes;
};

struct MatchSetup {
    QString version;
    int overs = 0;
    std::array<Side, 2> teams;
    QString toss; ///< the name of the side that won it
    QString decision;
};

/// A dismissal or a retirement, by the name of its kind.
struct Departure {
    QString kind;
    End end = End::Striker;
};

struct Ball {
    int runs = 0;
    QStringList extras; ///< of "WD", "NB", "B" and "LB"
    bool overstep = false;
    QString shot; ///< "Fours" or "Sixes" for a boundary
    bool penalty = false;
    std::optional<Departure> out;
    QString fielder;
};

/// What is not named stays as it was entered.
struct Correction {
    int innings = 0;
    int ball = 0;
    std::optional<int> runs;
    std::optional<QString> shot;
    std::optional<QString> bowler;
    std::optional<QString> fielder;
    std::optional<QString> striker;
};

/// What a scorer can do, with players known by name. The hands hold no rule of the game, and throw
/// when what they are told to do fails or is refused.
class Hands {
public:
    Hands() = default;
    virtual ~Hands() = default;
    Q_DISABLE_COPY_MOVE(Hands)

    /// Sets a new match up and opens it.
    virtual void setUp(const MatchSetup& setup) = 0;

    /// Opens the match afresh; if none has been set up, the last one stored.
    virtual void reopen() = 0;

    virtual void ball(const Ball& ball) = 0;
    virtual void bowler(const QString& name) = 0;
    virtual void overWasBy(const QString& name) = 0;

    /// Changes each batsman at the crease who is not one of the two for the one who is missing.
    virtual void batsmen(const QStringList& names) = 0;

    virtual void strike(const QString& name) = 0;
    virtual void retire(const Departure& retirement) = 0;
    virtual void penalty(const QString& team) = 0;
    virtual void undo() = 0;
    virtual void addBall() = 0;
    virtual void endOver() = 0;
    virtual void endInnings() = 0;
    virtual void followOn() = 0;
    virtual void correct(const Correction& correction) = 0;
    virtual void endMatch(const QString& winner, const QString& player) = 0;
};

} // namespace replay
