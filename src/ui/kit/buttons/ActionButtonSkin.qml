import QtQuick
import Tallyo.Kit

ButtonFace {
    id: skin

    property alias iconImage: iconDisplay.name
    property alias iconSize: iconDisplay.width
    property color iconColor: Theme.green
    property color ink: Theme.ink

    implicitWidth: 104
    implicitHeight: 64

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Icon {
            id: iconDisplay

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.round(Math.max(22, 1.5 * skin.host.font.pixelSize))
            height: width
            visible: name !== ""
            color: skin.iconColor
        }

        Label {
            width: skin.width
            height: Math.max(18, Math.ceil(1.3 * skin.host.font.pixelSize))
            leftPadding: 3
            rightPadding: 3
            horizontalAlignment: Text.AlignHCenter
            text: skin.host.text
            font: skin.host.font
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            color: skin.ink
        }
    }
}
