import QtQuick
import QtQuick.Templates as T
import Tallyo.Kit

// A scrolling list of RowButtons. Tab stops on it once, the arrows move in it and Enter taps a row.
GridView {
    property int columns: 1

    implicitWidth: 240 * columns
    implicitHeight: Math.max(1, Math.ceil(count / columns)) * cellHeight
    cellWidth: Math.max(1, Math.floor(width / columns))
    cellHeight: Theme.touchSize
    clip: true
    // Rows are cheap to make as they come into sight, and the timer with which Qt 6.4 makes them
    // ahead upsets its own animation driver.
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0
    activeFocusOnTab: true
    Accessible.role: Accessible.List
    T.ScrollIndicator.vertical: ScrollMark {}
}
