import QtQuick
import Tallyo.Kit

ButtonFace {
    id: skin

    property string iconImage
    property bool primary: false
    property color ink: primary ? Theme.lightInk : Theme.ink
    readonly property int iconSize: Math.max(20, Math.round(1.1 * host.font.pixelSize))
    readonly property real iconRoom: iconImage === "" ? 0 : iconSize + 4
    // A caption that shrinks to fit is cut short only below the size of a caption.
    property bool shrinks: false

    implicitWidth: iconRoom + labelDisplay.implicitWidth + 2 * host.horizontalPadding
    fill: primary ? Theme.green : Theme.card
    pressedFill: primary ? Theme.brightGreen : Theme.panel
    border.width: primary ? 0 : 1

    Icon {
        x: labelDisplay.x - skin.iconRoom
        anchors.verticalCenter: parent.verticalCenter
        width: skin.iconSize
        height: width
        visible: name !== ""
        name: skin.iconImage
        color: skin.ink
    }

    Label {
        id: labelDisplay

        x: Math.round((skin.width - width + skin.iconRoom) / 2)
        width: Math.min(implicitWidth, skin.width - skin.iconRoom - Theme.step)
        height: skin.height
        text: skin.host.text
        font: skin.host.font
        fontSizeMode: skin.shrinks ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Theme.captionText
        color: skin.ink
    }
}
