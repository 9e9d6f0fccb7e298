/*
 * Opens the dialogs of the scoring screen one after another and checks that what can be tabbed to
 * or pressed has both an object name and a spoken name.
 */
#include "driver/Scene.h"
#include "ui/kit/stage/Popup.h"
#include "ui/scoring/PadTest.h"
#include "ui/scoring/ScoreMasterView.h"

#include <QQmlProperty>

namespace ui {
namespace {

class ControlNamesTest : public PadTest {
protected:
    /// Of the top dialog, or else of the scoring screen.
    void expectNames()
    {
        scorer->settle();
        QQuickItem* top = window->topPopup();
        const auto controls = driver::scene::select(
            top ? *top : *active<ScoreMasterView>(), [](const QQuickItem& item) {
                return item.activeFocusOnTab() || item.inherits("QQuickAbstractButton");
            });
        // An empty selection would let the loop below pass without checking anything.
        ASSERT_FALSE(controls.isEmpty());
        for (QQuickItem* control : controls) {
            // Accessible is an attached property, so its name is resolved through the control's
            // own QML context.
            const QString spoken =
                QQmlProperty::read(control, "Accessible.name", qmlContext(control)).toString();
            // Each failure prints the other name, since the missing one cannot tell which control
            // it was.
            EXPECT_NE(control->objectName(), "") << spoken.toStdString();
            EXPECT_NE(spoken, "") << control->objectName().toStdString();
        }
    }
};

TEST_F(ControlNamesTest, EveryControlCanBeFoundAndReadOut)
{
    start();
    play("1");
    expectNames();

    const QStringList ways[] = {
        {"lblOut"},         {"lblPnt"},
        {"chanceBtn"},      {"editBowlerBtn"},
        {"editBatsmanBtn"}, {"strikerBtn"},
        {"endCardBtn3"},    {"interruptionBtn", "add"},
        {"powerPlayBtn"},   {"powerPlayBtn", "startCall"},
    };
    for (const QStringList& way : ways) {
        SCOPED_TRACE(way.last().toStdString());
        tap(way);
        expectNames();
        // One Escape may uncover another popup, so it is pressed until none is left and the next
        // way starts from the bare screen.
        while (window->topPopup())
            scorer->press(Qt::Key_Escape);
    }

    tap({"editBallBtn", "teamCall"});
    scorer->tap("A", "teams");
    scorer->tap("overCall");
    scorer->tap("1", "oversCmb");
    expectNames();
    scorer->tap("Score");
    expectNames();
}

} // namespace
} // namespace ui
