import QtQuick
import Tallyo.Kit

// A button that shows only an icon; its text says what it does. A flat one has no outline. The icon
// grows with a button larger than a touch.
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
            width: Math.round(Math.max(implicitWidth, Math.min(parent.width, parent.height) / 2))
            height: width
            name: control.iconImage
            color: control.flat ? Theme.quietInk : Theme.green
        }
    }
}
