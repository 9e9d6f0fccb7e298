import QtQuick
import QtQuick.Templates as T
import Tallyo.Kit

// The base of every button. Its background is its skin, which draws the whole of it.
T.Button {
    implicitWidth: Math.max(Theme.touchSize, implicitBackgroundWidth)
    implicitHeight: Math.max(Theme.touchSize, implicitBackgroundHeight)
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    font.family: Theme.family
    font.pixelSize: Theme.bodyText
    font.weight: Font.DemiBold
    Accessible.name: text
}
