import QtQuick
import Tallyo.Kit

// The place of the advertising banner: a quiet panel that lets no touch through.
Rectangle {
    color: Theme.panel

    Label {
        anchors.centerIn: parent
        text: "tallyo"
        color: Theme.quietInk
        font.weight: Font.DemiBold
    }

    MouseArea {
        anchors.fill: parent
    }
}
