import QtQuick
import Tallyo.Kit

// The base of the cards' skins. It asks for a fixed size, so that a new figure moves nothing else,
// and its content grows with it when it is given more room.
Rectangle {
    id: face

    property alias title: titleField.text
    property real fitHeight: 92
    property real titleHeight: px(40)
    readonly property real zoom: Theme.zoom(width, height, implicitWidth, fitHeight)
    readonly property real padding: width < 320 ? 12 : px(Theme.gap)

    function px(size: real): int {
        return Math.round(size * zoom)
    }

    implicitWidth: 372
    implicitHeight: fitHeight
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.rule

    Caption {
        id: titleField

        objectName: "titleField"
        x: face.padding
        height: face.titleHeight
        font.pixelSize: face.px(Theme.captionText)
    }
}
