import QtQuick
import Tallyo.Kit

// The small red button that a row of a table carries.
PushButton {
    id: control

    property bool selected: false

    horizontalPadding: 12
    topInset: 4
    bottomInset: 4
    font.pixelSize: Theme.smallText
    background: SkinTinyRedButton {
        host: control
    }
}
