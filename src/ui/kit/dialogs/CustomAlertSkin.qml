import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

// The frame of every dialog: a heading, the dialog's own content in a column, and the buttons. A
// button without a text is left out. Set implicitWidth for a wider dialog.
Rectangle {
    id: chrome

    property alias title: titleLbl.text
    property alias okText: ok.text
    property alias okEnabled: ok.enabled
    property alias cancelText: can.text
    default property alias content: contentGroup.data
    readonly property int margins: 3 * Theme.step

    signal accepted
    signal rejected

    implicitWidth: 480
    implicitHeight: column.implicitHeight + 2 * margins
    radius: Theme.radius + 4
    color: Theme.card
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    Rectangle {
        id: ds

        z: -1
        y: 4
        width: chrome.width
        height: chrome.height
        radius: chrome.radius
        color: Theme.shadow
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: chrome.margins
        spacing: Theme.gap

        Label {
            id: titleLbl

            objectName: "titleLbl"
            font.pixelSize: Theme.headingText
            font.weight: Font.Bold
            Layout.fillWidth: true
        }

        ColumnLayout {
            id: contentGroup

            spacing: Theme.gap
        }

        DialogButtons {
            visible: ok.text !== "" || can.text !== ""

            DialogButton {
                id: ok

                objectName: "ok"
                text: "Ok"
                visible: text !== ""
                primary: true
                focus: true
                onClicked: chrome.accepted()
            }

            DialogButton {
                id: can

                objectName: "can"
                text: "Cancel"
                visible: text !== ""
                onClicked: chrome.rejected()
            }
        }
    }
}
