import QtQuick
import Tallyo.Kit

// The ordinary button, with a caption and perhaps an icon. The primary one is what comes next.
PushButton {
    id: control

    property string iconImage
    property bool primary: false
    property bool selected: false

    horizontalPadding: Theme.gap
    background: SkinAlertButton {
        host: control
        iconImage: control.iconImage
        primary: control.primary
    }
}
