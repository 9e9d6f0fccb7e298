import QtQuick
import Tallyo.Kit

// A player's name over the lesser of his figures, with the main ones large beside them.
Item {
    id: row

    property alias name: nameField.text
    property alias tail: nameField.tail
    property alias details: detailsField.text
    property alias figures: figuresField.text
    property alias aside: asideField.text
    property bool hasStrike: false
    property real zoom: 1

    NameLabel {
        id: nameField

        objectName: "nameField"
        y: row.height / 2 - height + 2
        width: figuresField.x - mark.width - Theme.step
        font.pixelSize: Math.round(17 * row.zoom)
        font.weight: Font.DemiBold
    }

    Label {
        id: mark

        x: nameField.shownWidth
        anchors.top: nameField.top
        text: row.hasStrike && row.name !== "" ? " *" : ""
        font: nameField.font
    }

    Label {
        id: detailsField

        objectName: "detailsField"
        y: row.height / 2 + 3
        width: figuresField.x - 4
        color: Theme.quietInk
        font.pixelSize: Math.round(13 * row.zoom)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }

    Label {
        id: figuresField

        objectName: "figuresField"
        anchors.right: asideField.left
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: row.width < 290 ? 22 : Math.round(26 * row.zoom)
        font.weight: Font.Bold
    }

    Label {
        id: asideField

        objectName: "asideField"
        anchors.right: parent.right
        anchors.baseline: figuresField.baseline
        width: text === "" ? 0 : Math.round(44 * row.zoom)
        leftPadding: 5
        color: Theme.quietInk
        font.pixelSize: Math.round(Theme.smallText * row.zoom)
    }
}
