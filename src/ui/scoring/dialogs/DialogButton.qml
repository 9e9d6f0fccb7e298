import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

// A button in a dialog's own row of buttons, as wide as those of the frame.
AlertButton {
    Layout.minimumWidth: 144
}
