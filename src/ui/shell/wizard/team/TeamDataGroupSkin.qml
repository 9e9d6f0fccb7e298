pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Shell

Card {
    id: skin

    required property TeamDataGroup host
    readonly property var columnWidths: [60, lst.width - 60 - 116 - 120 - 88, 116, 120, 88]

    component MoveButton: IconButton {
        required property string direction

        flat: false
        onClicked: skin.host.move(direction)
    }

    padding: Theme.step

    Row {
        objectName: "dataHeading"
        Layout.topMargin: Theme.step
        Layout.preferredWidth: 1

        Repeater {
            model: ["Order", "Name", "Batting Style", "Bowling Style", "Substitute"]
            delegate: Caption {
                required property int index
                required property string modelData

                width: skin.columnWidths[index]
                horizontalAlignment: index === 0 ? Text.AlignHCenter : Text.AlignLeft
                text: modelData
            }
        }
    }

    RowLayout {
        spacing: Theme.step

        RowList {
            id: lst

            objectName: "lst"
            model: skin.host.rows
            delegate: TeamDataGroupInnerClass0 {
                outerDocument: skin.host
                columnWidths: skin.columnWidths
            }
            Accessible.name: "Playing list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: cellHeight

            Connections {
                target: skin.host

                function onRowTouched(row: int) {
                    lst.forceLayout()
                    lst.currentIndex = row
                    lst.positionViewAtIndex(row, GridView.Contain)
                }
            }
        }

        Column {
            spacing: Theme.step
            Layout.alignment: Qt.AlignTop

            MoveButton {
                objectName: "topBtn"
                text: "Move to the top"
                iconImage: "top"
                direction: "MOVE_TOP"
            }

            MoveButton {
                objectName: "upBtn"
                text: "Move up"
                iconImage: "up"
                direction: "MOVE_UP"
            }

            MoveButton {
                objectName: "downBtn"
                text: "Move down"
                iconImage: "down"
                direction: "MOVE_DOWN"
            }

            MoveButton {
                objectName: "bottomBtn"
                text: "Move to the bottom"
                iconImage: "bottom"
                direction: "MOVE_BOTTOM"
            }
        }
    }
}
