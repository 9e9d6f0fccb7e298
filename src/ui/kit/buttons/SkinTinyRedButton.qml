import QtQuick
import Tallyo.Kit

SkinAlertButton {
    primary: true
    radius: Theme.smallRadius
    fill: Theme.red
    pressedFill: Qt.darker(Theme.red, 1.4)
}
