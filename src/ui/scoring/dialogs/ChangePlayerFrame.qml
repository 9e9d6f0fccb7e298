import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Dialogs

// What the bowler and the striker dialog share: the list, the message and the two rows of buttons.
CustomAlertSkin {
    id: frame

    required property ChangePlayerPopup dialog
    required property string listName
    required property string updateName
    required property string replaceName
    required property string updateHint
    required property string replaceHint
    property string doneName

    implicitWidth: 640
    okText: ""
    cancelText: ""

    Label {
        text: frame.dialog.updates ? frame.updateHint : frame.replaceHint
        color: Theme.quietInk
        Layout.fillWidth: true
    }

    DialogList {
        objectName: frame.listName
        choices: frame.dialog.players
        focus: true
        Accessible.name: frame.title
    }

    MessageLine {
        objectName: "alert"
        text: frame.dialog.message
        Layout.fillWidth: true
    }

    DialogButtons {
        objectName: "BatUpdate"
        visible: frame.dialog.updates

        DialogButton {
            objectName: frame.updateName
            text: "Update"
            primary: true
            onClicked: frame.dialog.confirm()
        }

        DialogButton {
            objectName: "cmdCancelU"
            text: "Cancel"
            onClicked: frame.dialog.close()
        }
    }

    DialogButtons {
        objectName: "BatReplace"
        visible: !frame.dialog.updates

        DialogButton {
            objectName: frame.replaceName
            text: "Replace"
            primary: true
            onClicked: frame.dialog.confirm()
        }

        DialogButton {
            objectName: frame.doneName
            text: "Done"
            visible: frame.doneName !== ""
            onClicked: frame.dialog.confirm()
        }

        DialogButton {
            objectName: "cmdCancel"
            text: "Cancel"
            onClicked: frame.dialog.close()
        }
    }
}
