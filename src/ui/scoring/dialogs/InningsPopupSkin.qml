import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Dialogs

CustomAlertSkin {
    id: skin

    required property InningsPopup host

    implicitWidth: 528
    title: "Next innings"
    okText: ""
    cancelText: ""

    Label {
        text: "Does the other side bat, or does this one follow on?"
        font.pixelSize: Theme.largeText
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    DialogButtons {
        DialogButton {
            objectName: "ok"
            text: "Next innings"
            primary: true
            focus: true
            onClicked: skin.host.nextInnings()
        }

        DialogButton {
            objectName: "follow"
            text: "Follow on"
            onClicked: skin.host.followOn()
        }

        DialogButton {
            objectName: "can"
            text: "Cancel"
            onClicked: skin.host.close()
        }
    }
}
