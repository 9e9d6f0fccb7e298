import QtQuick
import Tallyo.Kit

// Marks the control that the keyboard is on. Its two colours show on a light and on a dark face.
Rectangle {
    id: ring

    anchors.fill: parent
    radius: Theme.radius
    color: "transparent"
    border.color: Theme.ink
    border.width: 2

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: ring.radius - 2
        color: "transparent"
        border.color: Theme.gold
        border.width: 3
    }
}
