import QtQuick
import Tallyo.Kit

// The ball of the application's icon, drawn at any width.
Rectangle {
    id: ball

    component Seam: Rectangle {
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        radius: width / 2
        antialiasing: true
        color: Theme.lightInk
    }

    height: width
    radius: width / 2
    rotation: 25
    color: Theme.red

    Seam {
        width: 0.045 * ball.width
        height: 0.84 * ball.height
    }

    Seam {
        anchors.horizontalCenterOffset: -0.11 * ball.width
        width: 0.02 * ball.width
        height: 0.74 * ball.height
    }

    Seam {
        anchors.horizontalCenterOffset: 0.11 * ball.width
        width: 0.02 * ball.width
        height: 0.74 * ball.height
    }
}
