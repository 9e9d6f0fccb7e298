import QtQuick
import Tallyo.Kit

ActionButtonSkin {
    property bool current: false

    implicitWidth: 80
    implicitHeight: 72
    fill: current ? Theme.brightGreen : Theme.green
    pressedFill: Theme.brightGreen
    border.width: 0
    ink: Theme.lightInk
    iconColor: current ? Theme.gold : Theme.lightInk
    iconSize: host.down ? 22 : 26
}
