import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Dialogs

CustomAlertSkin {
    id: skin

    required property EndMatchPopup host

    implicitWidth: 944
    title: "End of match"
    okText: "Save"
    onAccepted: host.save(txtResult.text)
    onRejected: host.close()

    Captioned {
        caption: "Winner"
        Layout.fillHeight: false

        DialogList {
            objectName: "teams"
            choices: skin.host.teams
            columns: 2
            Accessible.name: "Winner"
        }
    }

    Captioned {
        caption: "Man of the match"

        DialogList {
            objectName: "manOfTheMatch"
            choices: skin.host.players
            columns: 4
            cellHeight: Theme.touchSize
            Accessible.name: "Man of the match"
        }
    }

    TextInputNelo {
        id: txtResult

        objectName: "txtResult"
        placeholderText: "Result"
        Layout.fillWidth: true
    }
}
