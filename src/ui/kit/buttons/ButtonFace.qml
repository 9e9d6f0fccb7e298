import QtQuick
import QtQuick.Templates as T
import Tallyo.Kit

// The base of the buttons' skins: a face that answers to hovering, pressing and the keyboard.
Rectangle {
    id: face

    required property T.AbstractButton host
    property color fill: Theme.card
    property color pressedFill: Theme.panel
    property color hoveredFill: fill.hslLightness < 0.5 ? Qt.lighter(fill, 1.3) : Qt.darker(fill, 1.06)

    radius: Theme.radius
    color: host.down ? pressedFill : host.hovered ? hoveredFill : fill
    border.color: Theme.outline

    FocusRing {
        z: 1
        target: face.host
        radius: face.radius
    }
}
