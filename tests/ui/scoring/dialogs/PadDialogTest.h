#pragma once

#include "replay/CommandHands.h"
#include "scoring/state/ScoreBoardEvent.h"
#include "support/ControlTest.h"
#include "support/DatabaseTest.h"
#include "support/Scorebook.h"
#include "ui/kit/stage/Popup.h"

namespace ui {

/// The base of a test of one of the pad's dialogs, over a real match of side A against side B.
template <std::derived_from<Popup> Dialog>
class PadDialogTest : public support::ControlTest {
protected:
    using Command = scoring::ScoreBoardEvent;

    PadDialogTest()
    {
        platform::addEventListener<Command>(
            screen(), Command::EVENT_SCOREBOARD,
            [this](const Command& command) { hands.send(command.mode, command.data); });
        dialog->onClose([this](bool accepted, const QVariant& result) {
            answer = accepted ? result : QVariant();
        });
    }

    void start(int playersASide = 11, const QString& version = support::limitedOvers)
    {
        hands.setUp(support::sidesAAndB(version, playersASide));
    }

    void play(const QString& balls) { support::play(hands, balls); }

    /// Taps these controls or rows, one after the other.
    void tap(const QStringList& names)
    {
        for (const QString& name : names)
            scorer.tap(name);
    }

    [[nodiscard]] bool showsWhole(const QString& listName)
    {
        const QQuickItem& list = scorer.find(listName);
        return list.property("contentHeight").toReal() <= list.height();
    }

    /// Makes the database refuse such statements, as in "UPDATE ON person", until it is mended.
    void breakDatabase(const QString& statements)
    {
        database.query("CREATE TRIGGER broken BEFORE " + statements +
                       " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    void mendDatabase() { database.query("DROP TRIGGER broken"); }

    support::TemporaryDatabase database;
    replay::CommandHands hands;
    Dialog* const dialog = new Dialog(screen());
    QVariant answer; ///< of the last close; none unless it was accepted
};

} // namespace ui
