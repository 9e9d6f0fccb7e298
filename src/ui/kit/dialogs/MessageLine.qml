import QtQuick
import Tallyo.Kit

// Says why something was refused. It takes no room while it has no text.
Label {
    visible: text !== ""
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
