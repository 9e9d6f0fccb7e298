import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

// The list of a dialog. A whole side is on view at once: the scorer has no time to scroll.
PickList {
    columns: count > 6 ? 2 : 1
    cellHeight: Theme.touchSize + Theme.step
    Layout.fillWidth: true
    Layout.fillHeight: true
}
