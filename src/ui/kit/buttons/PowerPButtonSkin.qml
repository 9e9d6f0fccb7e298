import QtQuick
import Tallyo.Kit

Rectangle {
    property alias text: labelDisplay.text
    property alias pixelSize: labelDisplay.font.pixelSize

    implicitWidth: row.implicitWidth + 2 * Theme.gap
    radius: height / 2
    color: Theme.gold

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: labelDisplay.font.pixelSize
            height: width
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
