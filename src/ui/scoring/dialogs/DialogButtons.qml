import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

// A dialog's own row of buttons, for when the frame's two will not do. The first is the rightmost.
RowLayout {
    spacing: Theme.gap
    layoutDirection: Qt.RightToLeft
    Layout.topMargin: Theme.step
    Layout.fillHeight: false
    Layout.alignment: Qt.AlignRight
}
