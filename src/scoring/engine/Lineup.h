#pragma once

#include "delivery/Match.h"

#include <QSet>

#include <array>
#include <optional>

namespace scoring {

/// Who is to play the next ball of an innings.
///
/// Mostly that follows from the stored balls. Those who have come in or been given the ball since
/// the last one are on no ball yet: they are the choices, which the engine stores apart.
///
/// A *place* is where a batsman stood as the last ball was bowled, 0 on strike and 1 at the other
/// end, so it holds however the runs or the end of the over then turn the two about.
class Lineup {
public:
    /// One who has come in, or been confirmed at the crease, since the last ball.
    struct Arrival {
        int playerId = 0;
        QDateTime inTime = platform::now();

        bool operator==(const Arrival&) const = default;
    };

    /// The last ball as the lineup noted it: a correction since then is followed from here.
    struct LastBall {
        int id = 0;
        std::array<int, 2> batsmen{}; ///< by place
        bool wicketFell = false;

        bool operator==(const LastBall&) const = default;
    };

    /// What the scorer has chosen for the next ball. Kept with the last ball, it makes the lineup
    /// of a reopened match the one that was left.
    struct Selection {
        std::array<std::optional<Arrival>, 2> arrivals;
        int chosenBowler = 0;
        int strikeChanges = 0;

        bool operator==(const Selection&) const = default;
    };

    [[nodiscard]] const Selection& selection() const { return _made; }
    [[nodiscard]] const LastBall& lastBall() const { return _lastBall; }

    /// Takes up a selection, and the last ball that it followed, before anything is loaded.
    void resume(const LastBall& last, const Selection& selection);

    /// Takes note of what is stored. Choices already made stand.
    void load(const delivery::Transaction& last, int otherEndsBowler, const QList<int>& onCard);

    /// Takes note of one more stored ball.
    void advance(const delivery::Transaction& stored, bool openedOver);

    /// The ball has been taken back: those who played it are to play the one after `last`.
    void restore(const delivery::Transaction& undone, const delivery::Transaction& last,
                 const delivery::Team& fielding);

    /// Fills each empty place with the next batsman, and enters in the side's figures who has come
    /// in, when, and as which number. To be called after any other change.
    void settle(delivery::Team& batting, int innings);

    void bringIn(int outId, int inId);
    void vacate(int batsmanId);
    void chooseBowler(int playerId) { _made.chosenBowler = playerId; }
    void renumber(int oldId, int newId);
    void forgetChoices();

    /// The scorer has the batsmen change ends for the next ball, whatever the runs say.
    void changeStrike() { ++_made.strikeChanges; }
    [[nodiscard]] int strikeChanges() const { return _made.strikeChanges; }

    /// The batsmen by place; 0 where nobody is left to come in.
    [[nodiscard]] const std::array<int, 2>& batsmen() const { return _crease; }
    [[nodiscard]] bool isAtCrease(int playerId) const;
    [[nodiscard]] bool isOnCard(int playerId) const { return _onCard.contains(playerId); }

    [[nodiscard]] int nextBowler(bool overIsClosed, const delivery::Team& fielding) const;

    /// The bowler of the last ball, and the one at the other end.
    [[nodiscard]] int bowler1() const { return _bowler1; }
    [[nodiscard]] int bowler2(const delivery::Team& fielding) const;

private:
    void followCorrection(const delivery::Transaction& last);
    void noteLastBall(const delivery::Transaction& last);
    void confirmOpeners();
    [[nodiscard]] int getNextBatsman(const delivery::Team& batting, int innings) const;
    void takeNextNumber(delivery::Team& batting, int innings, std::size_t place) const;

    LastBall _lastBall; ///< whether or not anything has been chosen since
    Selection _made;
    std::array<int, 2> _crease{};
    QSet<int> _onCard;

    int _bowler1 = 0;
    int _bowler2 = 0;
};

} // namespace scoring
