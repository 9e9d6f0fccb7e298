import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Dialogs

CustomAlertSkin {
    id: skin

    required property PenalityPopup host

    title: "Penalty runs"
    onAccepted: host.updatePenalty()
    onRejected: host.cancel()

    ColumnLayout {
        spacing: 0

        ChoiceButton {
            objectName: "rdBallBowled"
            text: "With the ball being entered"
            checked: skin.host.ballBowled
            Layout.fillWidth: true
            onClicked: skin.host.ballBowled = true
        }

        ChoiceButton {
            objectName: "rdBallNotBowled"
            text: "Without a ball"
            checked: !skin.host.ballBowled
            Layout.fillWidth: true
            onClicked: skin.host.ballBowled = false
        }
    }

    Captioned {
        caption: "Awarded to"

        DialogList {
            objectName: "penaltyList"
            choices: skin.host.sides
            enabled: !skin.host.ballBowled
            Accessible.name: "Awarded to"
        }
    }
}
