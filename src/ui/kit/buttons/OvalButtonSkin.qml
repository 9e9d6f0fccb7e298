import QtQuick
import Tallyo.Kit

SkinAlertButton {
    property bool selected: false
    property bool danger: false

    implicitWidth: 112
    implicitHeight: 64
    radius: primary ? Theme.radius : height / 2
    shrinks: true
    iconImage: selected ? "check" : ""
    fill: selected ? Theme.gold : primary ? Theme.green : Theme.card
    pressedFill: Theme.red
    ink: host.down ? Theme.lightInk
       : selected ? Theme.ink
       : primary ? Theme.lightInk
       : danger ? Theme.red
       : Theme.ink
    border.width: primary ? 0 : 2
    border.color: selected ? Theme.ink : danger ? Theme.red : Theme.outline
}
