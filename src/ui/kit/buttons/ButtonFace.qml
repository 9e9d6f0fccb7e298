import QtQuick
import QtQuick.Templates as T
import Tallyo.Kit

// The base of the buttons' skins: a face that answers to hovering, pressing and the keyboard.
Rectangle {
    id: face

    required property T.AbstractButton host
    property color fill: Theme.card
    property color pressedFill: Theme.panel

    radius: Theme.radius
    color: host.down ? pressedFill
         : host.hovered ? Qt.tint(fill, Qt.rgba(pressedFill.r, pressedFill.g, pressedFill.b, 0.4))
         : fill
    border.color: Theme.outline

    FocusRing {
        z: 1
        target: face.host
        radius: face.radius
    }
}
