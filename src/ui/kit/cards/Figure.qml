import QtQuick
import Tallyo.Kit

// A figure under its caption. It shrinks rather than lose a digit.
Item {
    id: figure

    property alias title: titleField.text
    property alias text: contentField.text
    property alias size: contentField.font.pixelSize
    property bool light: false
    property real zoom: 1
    property int titleSize: Math.round(Theme.captionText * zoom)

    implicitHeight: titleField.height + Math.round(size * 1.25)

    Caption {
        id: titleField

        objectName: "titleField"
        width: figure.width
        height: Math.round(16 * figure.zoom)
        color: figure.light ? Theme.quietLightInk : Theme.quietInk
        font.pixelSize: figure.titleSize
    }

    Label {
        id: contentField

        objectName: "contentField"
        y: titleField.height
        width: figure.width
        height: figure.height - y
        color: figure.light ? Theme.lightInk : Theme.ink
        font.weight: Font.Bold
        fontSizeMode: Text.HorizontalFit
    }
}
