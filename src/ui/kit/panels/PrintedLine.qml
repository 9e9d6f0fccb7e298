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

    implicitHeight: heading ? 28 : 36

    Row {
        Repeater {
            model: line.cells
            delegate: Label {
                required property int index
                required property string modelData
                readonly property bool isFigure: index >= line.firstFigure
                readonly property bool isQuiet: line.quietCells.includes(index)

                width: line.widths[index]
                height: line.height
                rightPadding: isFigure ? 0 : Theme.step
                horizontalAlignment: isFigure ? Text.AlignRight : Text.AlignLeft
                text: modelData
                color: line.heading || isQuiet ? Theme.quietInk : Theme.ink
                font.pixelSize: line.heading ? Theme.captionText
                              : isQuiet ? Theme.smallText
                              : Theme.bodyText
                font.weight: line.heading || line.strongCells.includes(index) ? Font.DemiBold
                                                                              : Font.Normal
                font.letterSpacing: line.heading ? 0.6 : 0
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
