import QtQuick
import Tallyo.Kit

// A row of a RowList. The chosen one is gold and ticked; its contentItem keeps clear of the tick.
PushButton {
    id: control

    property bool selected: false
    readonly property GridView grid: GridView.view as GridView

    width: grid ? grid.cellWidth : implicitWidth
    height: grid ? grid.cellHeight : implicitHeight
    leftPadding: Theme.gap
    rightPadding: 40
    topInset: 2
    bottomInset: 2
    leftInset: 2
    rightInset: 2
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.ListItem
    Accessible.selected: selected

    background: ButtonFace {
        host: control
        radius: Theme.smallRadius
        fill: control.selected ? Theme.gold : Theme.ground
        pressedFill: control.selected ? Theme.gold : Theme.rule
        border.width: 0

        Icon {
            x: parent.width - width - 10
            anchors.verticalCenter: parent.verticalCenter
            visible: control.selected
            name: "check"
            color: Theme.ink
        }
    }
}
