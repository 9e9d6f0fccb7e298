pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit

// A list from which the scorer picks one.
RowList {
    id: list

    required property Choices choices

    // A row was tapped, and the choices are about to hear of it.
    signal picking

    function pick(index: int) {
        picking()
        choices.pick(index)
    }

    model: choices.labels
    delegate: RowButton {
        id: row

        required property int index
        required property string modelData

        objectName: list.objectName + "Row" + index
        text: modelData
        selected: index === list.choices.selectedIndex
        rightPadding: selected ? 36 : Theme.step
        contentItem: NameLabel {
            text: row.text
            tail: list.choices.tails[row.index] ?? ""
            font.weight: row.selected ? Font.DemiBold : Font.Medium
        }
        onClicked: list.pick(index)
    }

    Connections {
        target: list.choices

        function onSelectionChanged() {
            if (list.choices.selectedIndex >= 0)
                list.currentIndex = list.choices.selectedIndex
        }
    }
}
