import QtQuick
import Tallyo.Kit
import Tallyo.Shell

// A row that shows five named fields of its record on one line, and a sixth, when it has one, as a
// mark under the last.
RowButton {
    id: row

    required property var record
    required property string labelField
    required property string nameField
    required property string sdateField
    required property string edateField
    required property string formatField
    property string markField

    text: record[nameField]
    contentItem: MatchColumns {
        texts: [row.record[row.labelField], row.record[row.nameField], row.record[row.sdateField],
                row.record[row.edateField], row.record[row.formatField]]
        mark: row.record[row.markField] ?? ""
    }
}
