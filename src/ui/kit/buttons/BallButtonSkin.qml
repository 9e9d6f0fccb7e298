import QtQuick
import Tallyo.Kit

Rectangle {
    property alias text: labelDisplay.text

    implicitWidth: Theme.touchSize
    radius: height / 2
    color: text === "" ? Theme.card : Theme.red
    border.width: text === "" ? 2 : 0
    border.color: Theme.outline

    Label {
        id: labelDisplay

        anchors.fill: parent
        anchors.margins: 3
        horizontalAlignment: Text.AlignHCenter
        color: Theme.lightInk
        font.pixelSize: Math.max(12, Math.round(width * (text.length > 1 ? 0.38 : 0.48)))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        font.weight: Font.Bold
    }
}
