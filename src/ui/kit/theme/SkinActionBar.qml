import QtQuick
import Tallyo.Kit

// The title bar over a screen stack.
Item {
    property alias title: titleDisplay.text

    implicitHeight: 52

    Label {
        id: titleDisplay

        objectName: "titleDisplay"
        anchors.fill: parent
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        font.pixelSize: Theme.largeText
        font.weight: Font.DemiBold
    }
}
