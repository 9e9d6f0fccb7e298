import QtQuick
import Tallyo.Kit

ButtonFace {
    id: skin

    property bool prompting: false

    implicitWidth: 176

    Label {
        anchors.fill: parent
        leftPadding: Theme.gap
        rightPadding: 40
        text: skin.host.text
        font: skin.host.font
        color: skin.prompting ? Theme.quietInk : Theme.ink
    }

    Icon {
        x: skin.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron"
        color: Theme.quietInk
    }
}
