import QtQuick

// The widths of the over edit's columns, which its headings and its rows share.
QtObject {
    required property real rowWidth

    readonly property real over: 56
    readonly property real runs: 56
    readonly property real shot: 80
    readonly property real extraKind: 36
    readonly property real extraRuns: 20
    readonly property real extras: 2 * (extraKind + extraRuns)
    readonly property real button: 76
    readonly property real player: Math.floor((rowWidth - over - runs - shot - extras - button) / 4)
}
