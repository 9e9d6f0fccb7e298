import Tallyo.Kit

// A bowler's line: his name and seven figures.
PrintedLine {
    widths: [width - 6 * 52 - 76, 52, 52, 52, 52, 52, 52, 76]
    firstFigure: 1
    nameCell: 0
    strongCells: [0, 4]
}
