import QtQuick
import Tallyo.Kit

// One wheel of a spinner. It turns by its two buttons, a drag, the mouse wheel and the arrow keys.
Column {
    id: column

    property alias title: caption.text
    property alias text: figure.text

    signal spun(int steps)

    width: 80
    activeFocusOnTab: true
    Accessible.role: Accessible.SpinBox
    Accessible.name: title
    Keys.onUpPressed: spun(1)
    Keys.onDownPressed: spun(-1)

    Caption {
        id: caption

        width: column.width
        horizontalAlignment: Text.AlignHCenter
    }

    MouseArea {
        id: wheel

        // What a drag or the wheel has travelled since the last whole step.
        property real travel: 0
        property real lastY: 0

        function turn(by: real) {
            travel += by
            const steps = Math.trunc(travel)
            travel -= steps
            if (steps !== 0)
                column.spun(steps)
        }

        width: column.width
        height: 2 * Theme.touchSize + face.height
        preventStealing: true
        onWheel: event => turn(event.angleDelta.y / 120)
        onPressed: lastY = mouseY
        onPositionChanged: {
            turn((lastY - mouseY) / 24)
            lastY = mouseY
        }

        IconButton {
            objectName: column.objectName + "Up"
            width: column.width
            text: column.title + " up"
            iconImage: "chevronUp"
            autoRepeat: true
            focusPolicy: Qt.NoFocus
            onClicked: column.spun(1)
        }

        Rectangle {
            id: face

            y: Theme.touchSize
            width: column.width
            height: 56
            radius: Theme.radius
            color: Theme.paleGreen

            Label {
                id: figure

                anchors.centerIn: parent
                font.pixelSize: Theme.headingText
                font.weight: Font.Bold
            }

            FocusRing {
                target: column
            }
        }

        IconButton {
            objectName: column.objectName + "Down"
            anchors.top: face.bottom
            width: column.width
            text: column.title + " down"
            iconImage: "chevron"
            autoRepeat: true
            focusPolicy: Qt.NoFocus
            onClicked: column.spun(-1)
        }
    }
}
