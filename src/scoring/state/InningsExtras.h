#pragma once

#include <QList>
#include <QString>

namespace scoring {

/// The runs that one kind of extra has given in an innings.
struct ExtraTotal {
    int id = 0;
    QString extra1_name;
    int TotExtraRuns = 0;

    bool operator==(const ExtraTotal&) const = default;
};

/// All the extras of an innings. A kind that has not occurred has no row.
struct InningsExtras {
    QList<ExtraTotal> rows;
    int penalties = 0;

    [[nodiscard]] int wides() const;
    [[nodiscard]] int noBalls() const;
    [[nodiscard]] int byes() const;
    [[nodiscard]] int legByes() const;
    [[nodiscard]] int total() const; ///< penalties included

    bool operator==(const InningsExtras&) const = default;
};

} // namespace scoring
