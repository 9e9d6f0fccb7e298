import QtQuick
import Tallyo.Kit

// A button of the side navigation. It is highlighted while its screen is the active one.
PushButton {
    id: control

    property string iconImage

    font.pixelSize: Theme.captionText
    font.weight: Font.Medium
    background: SkinLeftNaviButton {
        host: control
        iconImage: control.iconImage
        current: control.highlighted
    }
}
