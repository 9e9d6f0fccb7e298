import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

// A button at the foot of a dialog.
AlertButton {
    Layout.minimumWidth: 144
}
