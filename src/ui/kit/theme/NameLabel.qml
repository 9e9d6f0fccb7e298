import QtQuick
import Tallyo.Kit

// A name that may have to be cut. What tells it from the names around it, its tail, stays in sight
// after the cut: "Eagles of the No… 2".
Item {
    id: name

    property alias text: head.text
    property string tail
    property alias font: head.font
    property alias color: head.color
    // Room kept free on the right.
    property real trailing: 0
    readonly property alias textFormat: head.textFormat
    readonly property bool isCut: head.implicitWidth > width - trailing
    // Where the shown text ends, for whatever follows the name.
    readonly property real shownWidth: end.visible ? end.x + end.width : head.contentWidth
    readonly property int wordSpace: Math.round(font.pixelSize / 4)

    implicitWidth: head.implicitWidth
    implicitHeight: head.implicitHeight

    Label {
        id: head

        width: name.width - name.trailing - (end.visible ? name.wordSpace + end.width : 0)
        height: name.height
    }

    Label {
        id: end

        x: head.contentWidth + name.wordSpace
        // The start of the name keeps a third of the room.
        width: Math.min(implicitWidth, Math.round((name.width - name.trailing) * 2 / 3))
        height: name.height
        visible: name.isCut && name.tail !== ""
        text: visible ? name.tail : ""
        color: head.color
        font: head.font
        Accessible.ignored: true
    }
}
