#pragma once

#include "driver/TouchDriver.h"
#include "platform/Clock.h"

#include <array>

namespace driver {

/// Fills the quick-start wizard in, by touch and keys.
class WizardPage {
public:
    struct Side {
        QString name;
        /// In batting order; none keeps the wizard's eleven. The first is captain and keeper.
        QStringList players;
        QStringList substitutes;
    };

    struct Match {
        QString tournament = QStringLiteral("County Cup");
        QString version = QStringLiteral("Shorter Version");
        int overs = 20;                    ///< of the shorter version
        int days = 5;                      ///< of the longer
        QDateTime start = platform::now(); ///< the tournament lasts for that day
        std::array<Side, 2> teams;
        QString ground = QStringLiteral("Mill Lane");
        QString toss; ///< the name of the side that wins it
        QString decision = QStringLiteral("Bat");
    };

    explicit WizardPage(TouchDriver& scorer) : _scorer(scorer) {}

    /// Goes from the side navigation through all five steps, and ends on the scoring screen.
    void setUp(const Match& match);

    // Each of these fills one step in, and leaves going on to next().
    void fillTournament(const Match& match);
    void fillSide(const Side& side);
    void fillGround(const QString& name);
    void fillToss(const QString& winner, const QString& decision);

    /// Goes on. Throws, with what the screen says, when the step is refused.
    void next();

    /// Opens the callout of a date field and spins it to a local day, or day and time.
    void setDate(const QString& field, const QDateTime& moment);

    /// Fills a text field from the pick list.
    void pick(const QString& field, const QString& name);

    /// A control of a row, counted from 0, of the playing list. A tap on its name selects it.
    [[nodiscard]] QQuickItem& inRow(int row, const QString& control = QStringLiteral("nameLbl"));

private:
    void spin(const QString& column, const std::function<int(const QDateTime&)>& valueOf,
              const QDateTime& wanted);

    TouchDriver& _scorer;
};

} // namespace driver
