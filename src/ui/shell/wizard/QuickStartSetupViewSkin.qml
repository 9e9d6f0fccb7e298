pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Shell

Item {
    id: skin

    required property QuickStartSetupView host

    RowLayout {
        id: heading

        x: Theme.gap
        width: skin.width - 2 * Theme.gap
        height: 40
        spacing: Theme.step

        Label {
            objectName: "pageTitle"
            text: skin.host.pageTitle
            font.pixelSize: Theme.headingText
            font.weight: Font.Bold
            Layout.fillWidth: true
        }

        Repeater {
            model: ["Match", "Team 1", "Team 2", "Ground", "Toss"]
            delegate: StepFlag {
                required property int index
                required property string modelData

                number: index + 1
                name: modelData
                done: index < skin.host.stepsDone
                current: index === skin.host.stepsDone
                named: current || skin.width > 1400
            }
        }
    }

    ViewStack {
        objectName: "qview"
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: heading.height + Theme.gap
    }
}
