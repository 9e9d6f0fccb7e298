import QtQuick
import Tallyo.Kit

// A field of a ball that can be changed, named after its edit type. It stands out once it has been.
PushButton {
    id: cell

    property bool changed: false
    property string tail

    topInset: 4
    bottomInset: 4
    rightInset: 4
    leftPadding: Theme.step
    rightPadding: Theme.step
    Accessible.name: `${objectName}: ${text}`

    contentItem: NameLabel {
        text: cell.text
        tail: cell.tail
        color: cell.changed ? Theme.red : Theme.ink
        font.pixelSize: Theme.smallText
        font.weight: cell.changed ? Font.Bold : Font.Medium
    }

    background: ButtonFace {
        host: cell
        radius: Theme.smallRadius
        border.color: cell.changed ? Theme.red : Theme.outline
        border.width: cell.changed ? 2 : 1
    }
}
