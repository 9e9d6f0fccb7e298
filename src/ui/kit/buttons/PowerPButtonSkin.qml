import QtQuick
import Tallyo.Kit

Rectangle {
    property alias text: labelDisplay.text

    implicitWidth: row.implicitWidth + 2 * Theme.gap
    radius: height / 2
    color: Theme.gold

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            name: "star"
            filled: true
            color: Theme.ink
        }

        Label {
            id: labelDisplay

            font.weight: Font.Bold
        }
    }
}
