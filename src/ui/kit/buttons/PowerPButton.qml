import QtQuick
import Tallyo.Kit

// Shows the number of the power play in force.
PushButton {
    id: control

    property string iconImage

    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    topInset: Theme.step
    bottomInset: Theme.step
    Accessible.name: "Power play " + text
    background: PowerPButtonSkin {
        text: control.text
        pixelSize: control.font.pixelSize
    }
}
