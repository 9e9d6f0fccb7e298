import QtQuick
import Tallyo.Kit

// Says why something was refused. It keeps its room while it says nothing, so that the buttons
// below it stay where the finger expects them whether it shows or not.
Label {
    opacity: text !== "" ? 1 : 0
    color: Theme.red
    font.weight: Font.Medium
    wrapMode: Text.Wrap
    padding: 12
    leftPadding: 44
    Accessible.role: Accessible.AlertMessage

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: Theme.smallRadius
        color: Theme.paleRed
    }

    Icon {
        x: 12
        y: 10
        name: "warning"
        color: Theme.red
    }
}
