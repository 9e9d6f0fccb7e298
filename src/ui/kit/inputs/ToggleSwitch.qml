import QtQuick
import Tallyo.Kit

// A switch between two named states. Both names show; the text is the one in force.
PushButton {
    id: control

    required property string selectedLabel
    required property string unselectedLabel

    component Side: Label {
        required property bool inForce

        width: parent.width / 2
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        color: inForce ? Theme.lightInk : Theme.quietInk
        font.pixelSize: Theme.smallText
        font.weight: inForce ? Font.Bold : Font.Medium
    }

    implicitWidth: 2 * (Math.max(onSide.implicitWidth, offSide.implicitWidth) + 2 * Theme.gap)
    checkable: true
    text: checked ? selectedLabel : unselectedLabel
    topInset: 4
    bottomInset: 4

    background: ButtonFace {
        host: control
        radius: height / 2

        Rectangle {
            x: control.checked ? 3 : parent.width / 2
            y: 3
            width: parent.width / 2 - 3
            height: parent.height - 6
            radius: height / 2
            color: Theme.green
        }
    }

    Side {
        id: onSide

        text: control.selectedLabel
        inForce: control.checked
    }

    Side {
        id: offSide

        x: width
        text: control.unselectedLabel
        inForce: !control.checked
    }
}
