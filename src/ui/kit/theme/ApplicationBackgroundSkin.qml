import QtQuick
import Tallyo.Kit

// The ground on which every screen lies.
Rectangle {
    color: Theme.ground
    opacity: enabled ? 1 : Theme.disabledOpacity
}
