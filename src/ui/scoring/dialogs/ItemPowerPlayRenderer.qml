pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit

// A row of the power-play table. The three keys name members of its record, but the number that
// it shows is its place in the table.
RowButton {
    id: row

    required property int index
    property var record
    property string slNo
    property string start
    property string end
    property var cells: []

    rightPadding: 0
    leftPadding: 0
    contentItem: Row {
        Repeater {
            model: row.cells
            delegate: Label {
                required property string modelData

                width: row.width / 3
                height: row.height
                leftPadding: Theme.gap
                text: modelData
                font.weight: Font.Medium
            }
        }
    }

    Binding on cells {
        when: !!row.record
        value: [row.index + 1, row.record?.[row.start], row.record?.[row.end]]
        restoreMode: Binding.RestoreNone
    }
}
