import QtQuick
import Tallyo.Kit

Item {
    id: skin

    required property TwoFingerTapArea host

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    FocusRing {
        target: skin.host
    }
}
