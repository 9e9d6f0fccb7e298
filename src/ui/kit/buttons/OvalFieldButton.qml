import QtQuick
import Tallyo.Kit

// A key of the scoring pad: a toggle whose state the pad sets or, if primary, a run button.
PushButton {
    id: control

    property bool selected: false
    property bool primary: false
    property bool danger: false
    property real zoom: 1
    readonly property int textSize: primary ? Theme.figureText : Theme.largeText

    font.family: primary ? Theme.figureFamily : Theme.family
    font.pixelSize: Math.round(textSize * zoom)
    font.weight: primary ? Font.Bold : Font.DemiBold
    Accessible.checkable: !primary
    Accessible.checked: selected
    background: OvalButtonSkin {
        host: control
        selected: control.selected
        primary: control.primary
        danger: control.danger
    }
}
