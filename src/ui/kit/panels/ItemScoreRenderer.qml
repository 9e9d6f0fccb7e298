import Tallyo.Kit

// A batsman's line: his place, name and dismissal, and seven figures.
PrintedLine {
    readonly property real wordRoom: width - 28 - 6 * 52 - 76

    widths: [28, 0.4 * wordRoom, 0.6 * wordRoom, 52, 52, 52, 52, 52, 52, 76]
    firstFigure: 3
    nameCell: 1
    strongCells: [1, 3]
    quietCells: [0, 2]
}
