import QtQuick
import Tallyo.Kit

// Fills a table that has no rows, and says so.
Rectangle {
    property alias text: note.text

    anchors.fill: parent
    radius: Theme.smallRadius
    color: Theme.ground

    Label {
        id: note

        anchors.centerIn: parent
        color: Theme.quietInk
    }
}
