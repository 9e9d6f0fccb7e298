import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

// The panel of a Callout, with its content in a column.
Rectangle {
    id: frame

    readonly property Callout callout: parent as Callout
    default property alias content: contentGroup.data

    implicitWidth: contentGroup.implicitWidth + 2 * Theme.gap
    implicitHeight: contentGroup.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.card

    Rectangle {
        id: arrow

        x: frame.callout ? frame.callout.arrow.x - width / 2 : 0
        y: frame.callout ? frame.callout.arrow.y - height / 2 : 0
        width: 16
        height: 16
        rotation: 45
        antialiasing: true
        color: frame.color
    }

    ColumnLayout {
        id: contentGroup

        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap
    }
}
