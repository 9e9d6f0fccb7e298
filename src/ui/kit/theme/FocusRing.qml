import QtQuick
import Tallyo.Kit

// Marks the control that the keyboard is on, while the keyboard is what the scorer uses. Its two
// colours show on a light and on a dark face.
Rectangle {
    id: ring

    required property Item target
    readonly property Stage stage: Window.window as Stage

    anchors.fill: parent
    visible: target.activeFocus && stage !== null && stage.keyboardInUse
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
