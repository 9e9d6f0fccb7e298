pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit

// One ruled line of a printed card, or the headings over its lines: words first, then figures.
Item {
    id: line

    required property var cells
    property bool heading: false
    property var widths: []
    property int firstFigure: 0
    property var strongCells: []
    property var quietCells: []
    // The cell of the player's name, and what tells it from the others of his side.
    property int nameCell: -1
    property string nameTail
    readonly property int namePlace: nameCell >= 0 ? nameCell : cells.length

    function colorOf(column: int): color {
        return heading || quietCells.includes(column) ? Theme.quietInk : Theme.ink
    }

    function fontOf(column: int): font {
        return Qt.font({
            family: Theme.family,
            pixelSize: heading ? Theme.captionText
                               : quietCells.includes(column) ? Theme.smallText : Theme.bodyText,
            weight: heading || strongCells.includes(column) ? Font.DemiBold : Font.Normal,
            letterSpacing: heading ? 0.6 : 0
        })
    }

    component Cell: Label {
        required property int column
        readonly property bool isFigure: column >= line.firstFigure

        width: line.widths[column]
        height: line.height
        rightPadding: isFigure ? 0 : Theme.step
        horizontalAlignment: isFigure ? Text.AlignRight : Text.AlignLeft
        text: line.cells[column]
        color: line.colorOf(column)
        font: line.fontOf(column)
    }

    implicitHeight: heading ? 28 : 36

    // Only the name can have a tail to keep, and only its cell is made for one.
    Row {
        Repeater {
            model: line.namePlace

            Cell {
                required property int index

                column: index
            }
        }

        NameLabel {
            visible: line.nameCell >= 0
            width: line.widths[line.nameCell] ?? 0
            height: line.height
            trailing: Theme.step
            text: line.cells[line.nameCell] ?? ""
            tail: line.nameTail
            color: line.colorOf(line.nameCell)
            font: line.fontOf(line.nameCell)
        }

        Repeater {
            model: Math.max(0, line.cells.length - line.namePlace - 1)

            Cell {
                required property int index

                column: line.namePlace + 1 + index
            }
        }
    }

    Rectangle {
        y: line.height - 1
        width: line.width
        height: 1
        color: line.heading ? Theme.ink : Theme.rule
    }
}
