import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Dialogs

// A row of the interruption dialog. The three keys name the members of its record to show.
RowLayout {
    id: row

    required property MatchInterruptionPopup dialog
    required property int index
    property var record
    property string startDate
    property string endDate
    property string reason
    property real timeWidth

    spacing: Theme.step

    AlertButton {
        id: startLabel

        objectName: "startLabel"
        text: row.record?.[row.startDate] ?? ""
        iconImage: "clock"
        Accessible.name: "Start " + text
        Layout.preferredWidth: row.timeWidth
        onClicked: row.dialog.ohDo("Start", row.index, startLabel)
    }

    AlertButton {
        id: endLabel

        objectName: "endLabel"
        text: row.record?.[row.endDate] ?? ""
        iconImage: "clock"
        Accessible.name: "End " + text
        Layout.preferredWidth: row.timeWidth
        onClicked: row.dialog.ohDo("End", row.index, endLabel)
    }

    TextInputNelo {
        objectName: "txtReason"
        text: row.record?.[row.reason] ?? ""
        placeholderText: "Reason"
        Layout.fillWidth: true
        onTextEdited: row.dialog.setReason(row.index, text)
    }

    IconButton {
        objectName: "del"
        text: "Delete"
        iconImage: "trash"
        onClicked: row.dialog.remove(row.index)
    }
}
