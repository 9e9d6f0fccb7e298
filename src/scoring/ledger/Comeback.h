#pragma once

#include <QString>

#include <optional>

namespace scoring {

/// A retired batsman's return to the crease.
///
/// His row then reads "Not Out" again, so the retirement is noted in its remarks: undoing the ball
/// for which he came back has to retire him as he was, even after the match has been reopened.
struct Comeback {
    QString retirement;   ///< the name of its kind
    int retiredAfter = 0; ///< a ball number; 0 before the first ball
    int backFor = 0;      ///< a ball number

    [[nodiscard]] QString appendedTo(const QString& remarks) const;

    /// Takes the latest comeback out of the remarks, if it was for that ball.
    static std::optional<Comeback> takeFrom(QString& remarks, int ballNo);
};

} // namespace scoring
