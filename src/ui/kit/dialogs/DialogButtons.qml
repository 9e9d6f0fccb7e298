import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

// The row of buttons at the foot of a dialog. The first is the rightmost.
RowLayout {
    spacing: Theme.gap
    layoutDirection: Qt.RightToLeft
    Layout.topMargin: Theme.step
    Layout.fillHeight: false
    Layout.alignment: Qt.AlignRight
}
