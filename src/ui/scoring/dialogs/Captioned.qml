import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

// A control of a dialog under its caption.
ColumnLayout {
    property alias caption: captionLbl.text

    spacing: Theme.step

    Caption {
        id: captionLbl

        Layout.fillWidth: true
    }
}
