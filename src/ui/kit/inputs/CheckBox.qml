import QtQuick
import Tallyo.Kit

// A box to tick, with its text beside it. Without a text it needs an Accessible.name.
PushButton {
    id: control

    property bool round: false

    implicitWidth: leftPadding + implicitContentWidth + rightPadding
    leftPadding: Theme.touchSize
    rightPadding: text === "" ? 0 : 12
    checkable: true
    Accessible.role: Accessible.CheckBox

    contentItem: Label {
        text: control.text
        font.weight: Font.Medium
    }

    background: ButtonFace {
        host: control
        fill: "transparent"
        border.width: 0

        Rectangle {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            radius: control.round ? 14 : 6
            color: control.checked ? Theme.green : Theme.card
            border.width: 2
            border.color: control.checked ? Theme.green : Theme.quietInk

            Icon {
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: control.checked
                name: "check"
                color: Theme.lightInk
            }
        }
    }
}
