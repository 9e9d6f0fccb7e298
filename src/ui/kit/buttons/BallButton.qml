import QtQuick
import Tallyo.Kit

// One ball of the over. Without a text it is a ball still to be bowled.
PushButton {
    id: control

    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    background: BallButtonSkin {
        text: control.text
    }
}
