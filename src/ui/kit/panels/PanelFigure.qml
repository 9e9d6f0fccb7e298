import QtQuick
import Tallyo.Kit

// A figure under its caption, both set to the right.
Column {
    id: figure

    property alias name: valueLabel.objectName
    property alias caption: captionLabel.text
    property alias value: valueLabel.text
    property bool light: false

    spacing: 2

    Caption {
        id: captionLabel

        anchors.right: parent.right
        color: figure.light ? Theme.quietLightInk : Theme.quietInk
    }

    Label {
        id: valueLabel

        anchors.right: parent.right
        color: figure.light ? Theme.lightInk : Theme.ink
        font.pixelSize: Theme.headingText
        font.weight: Font.Bold
    }
}
