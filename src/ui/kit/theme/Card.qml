import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

// A white panel that holds its children in a column, under a caption if it has a title.
Rectangle {
    id: card

    property alias title: titleField.text
    property alias spacing: column.spacing
    property int padding: Theme.gap
    default property alias content: column.data

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.rule

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: card.padding
        spacing: Theme.step

        Caption {
            id: titleField

            objectName: "titleField"
            visible: text !== ""
            Layout.fillWidth: true
        }
    }
}
