import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Dialogs

CustomAlertSkin {
    id: skin

    required property EditPlayerPopup host

    component RequestButton: ChoiceButton {
        required property EditPlayerPopup dialog
        required property int request

        checked: dialog.request === request
        onClicked: dialog.request = request
    }

    implicitWidth: 976
    title: "Edit players"
    okText: ""
    cancelText: ""

    GridLayout {
        columns: 2
        columnSpacing: 3 * Theme.step
        rowSpacing: Theme.step

        SegmentedBar {
            objectName: "teambar"
            choices: skin.host.sides
            Accessible.role: Accessible.Grouping
            Accessible.name: "Side"
            Layout.fillWidth: true
            Layout.preferredWidth: 400
        }

        Caption {
            text: "Known players"
            Layout.fillWidth: true
            Layout.preferredWidth: 400
            Layout.alignment: Qt.AlignBottom
        }

        DialogList {
            objectName: "lstCurrMatchPlayer"
            choices: skin.host.matchPlayers
            cellHeight: Theme.touchSize
            Accessible.name: "Players of the match"
            Layout.preferredWidth: 400
        }

        DialogList {
            objectName: "lstPlayer"
            choices: skin.host.knownPlayers
            cellHeight: Theme.touchSize
            Accessible.name: "Known players"
            Layout.preferredWidth: 400
            Layout.preferredHeight: 6 * cellHeight
        }

        PlayerFields {
            form: skin.host.current
            prompt: "Player"
            nameFieldName: "txtCurrPlayer"
            battingStyleName: "btal"
            bowlingStyleName: "bwal"
            battingListName: "cmbBattingAction"
            bowlingListName: "cmbBowlingAction"
            substituteName: "chkSubstitute"
        }

        PlayerFields {
            form: skin.host.replacing
            enabled: skin.host.request === EditPlayerPopup.Replace
            prompt: "Replacing player"
            nameFieldName: "txtReplacingPlayer"
            battingStyleName: "btar"
            bowlingStyleName: "bwar"
            battingListName: "cmbBattingActionRt"
            bowlingListName: "cmbBowlingActionRt"
            substituteName: "chkSubstituteRt"
        }
    }

    MessageLine {
        objectName: "alert"
        text: skin.host.message
        Layout.fillWidth: true
    }

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        RequestButton {
            objectName: "rdReplace"
            text: "Replace"
            dialog: skin.host
            request: EditPlayerPopup.Replace
        }

        RequestButton {
            objectName: "rdEdit"
            text: "Rename"
            dialog: skin.host
            request: EditPlayerPopup.Edit
        }

        RequestButton {
            objectName: "rdNewPlayer"
            text: "New player"
            dialog: skin.host
            request: EditPlayerPopup.Add
        }

        Item {
            Layout.fillWidth: true
        }

        DialogButton {
            objectName: "cmdClose"
            text: "Close"
            onClicked: skin.host.close()
        }

        DialogButton {
            objectName: "done"
            text: "Done"
            primary: true
            enabled: skin.host.request !== EditPlayerPopup.NoRequest
            opacity: enabled ? 1 : 0.7
            onClicked: skin.host.doneClick()
        }
    }
}
