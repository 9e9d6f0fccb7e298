import QtQuick
import Tallyo.Kit

Rectangle {
    property alias text: labelDisplay.text

    implicitWidth: Math.max(Theme.touchSize, labelDisplay.implicitWidth + Theme.gap)
    radius: height / 2
    color: text === "" ? Theme.card : Theme.red
    border.width: text === "" ? 2 : 0
    border.color: Theme.outline

    Label {
        id: labelDisplay

        anchors.centerIn: parent
        color: Theme.lightInk
        font.pixelSize: text.length > 1 ? Theme.bodyText : 20
        font.weight: Font.Bold
    }
}
