import QtQuick
import QtQuick.Templates as T
import Tallyo.Kit

// Shows that a list goes on beyond its edge, and how far.
T.ScrollIndicator {
    implicitWidth: 4
    implicitHeight: 4
    minimumSize: 0.08
    visible: size < 1
    contentItem: Rectangle {
        radius: 2
        color: Theme.quietInk
    }
}
