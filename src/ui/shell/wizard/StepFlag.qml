import QtQuick
import Tallyo.Kit

// One of the five steps over the wizard: ticked when it is done, and gold while it is shown.
Rectangle {
    id: flag

    required property int number
    required property string name
    required property bool done
    required property bool current
    required property bool named
    readonly property color ink: done ? Theme.lightInk : current ? Theme.ink : Theme.quietInk

    implicitWidth: implicitHeight + (named ? caption.implicitWidth + 12 : 0)
    implicitHeight: 36
    radius: height / 2
    color: done ? Theme.green : current ? Theme.gold : Theme.card
    border.color: done || current ? color : Theme.rule
    Accessible.role: Accessible.Indicator
    Accessible.name: name
    Accessible.checked: done

    Icon {
        x: 8
        y: 8
        width: 20
        height: 20
        visible: flag.done
        name: "check"
        color: flag.ink
    }

    Label {
        width: flag.height
        height: flag.height
        visible: !flag.done
        horizontalAlignment: Text.AlignHCenter
        text: flag.number
        color: flag.ink
        font.weight: Font.Bold
    }

    Label {
        id: caption

        x: flag.height - 4
        height: flag.height
        visible: flag.named
        text: flag.name
        color: flag.ink
        font.pixelSize: Theme.smallText
        font.weight: Font.DemiBold
    }
}
