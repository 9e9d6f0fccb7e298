import QtQuick
import Tallyo.Kit

// A button that shows only an icon; its text says what it does. A flat one has no outline.
PushButton {
    id: control

    property string iconImage

    flat: true
    background: ButtonFace {
        host: control
        fill: control.flat ? "transparent" : Theme.card
        border.width: control.flat ? 0 : 1

        Icon {
            anchors.centerIn: parent
            name: control.iconImage
            color: control.flat ? Theme.quietInk : Theme.green
        }
    }
}
