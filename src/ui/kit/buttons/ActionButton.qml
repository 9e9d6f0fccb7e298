import QtQuick
import Tallyo.Kit

// A button with its icon above its caption.
PushButton {
    id: control

    property string iconImage

    font.pixelSize: Theme.smallText
    background: ActionButtonSkin {
        host: control
        iconImage: control.iconImage
    }
}
