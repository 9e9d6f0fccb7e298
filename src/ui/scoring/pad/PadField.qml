import QtQuick
import Tallyo.Kit
import Tallyo.Scoring

// The field, as large as fits, with the line of the shot and what else goes with the next ball.
// That is shown in the corners of the field's area, and the oval keeps clear of them.
Item {
    id: field

    required property PitchControl host
    readonly property real zoom: Theme.zoom(width, height, 384, 436)
    readonly property size half: Qt.size(ovalfield.units.width / 2, ovalfield.units.height / 2)
    // The largest oval that leaves a corner of this size outside it, with a little air.
    readonly property real cornerFit: Math.hypot((width / 2 - dropPenalty.width - 4) / half.width,
                                                 (height / 2 - dropPenalty.height - 4) / half.height)
    readonly property real unit: Math.min(width / ovalfield.units.width,
                                          height / ovalfield.units.height, cornerFit)

    FieldPicture {
        id: ovalfield

        objectName: "ovalfield"
        anchors.centerIn: parent
        width: Math.floor(units.width * field.unit)
        height: Math.floor(units.height * field.unit)
    }

    MouseArea {
        id: drawCanvas

        objectName: "drawCanvas"
        anchors.fill: ovalfield
        Accessible.name: "Where the ball went"
        onClicked: tap => field.host.tapField(Qt.point(tap.x * ovalfield.units.width / width,
                                                       tap.y * ovalfield.units.height / height))

        Rectangle {
            id: shotLine

            readonly property real across: (field.host.shown.point.x - ovalfield.crease.x) * field.unit
            readonly property real down: (field.host.shown.point.y - ovalfield.crease.y) * field.unit

            objectName: "shotLine"
            x: ovalfield.crease.x * field.unit
            y: ovalfield.crease.y * field.unit - height / 2
            width: Math.hypot(across, down)
            height: 3
            transformOrigin: Item.Left
            rotation: Math.atan2(down, across) * 180 / Math.PI
            antialiasing: true
            visible: field.host.shown.isPlaced
            color: Theme.gold
        }

        Rectangle {
            x: field.host.shown.point.x * field.unit - radius
            y: field.host.shown.point.y * field.unit - radius
            width: 16
            height: width
            radius: width / 2
            visible: shotLine.visible
            color: Theme.red
            border.width: 2
            border.color: Theme.lightInk
        }
    }

    Rectangle {
        objectName: "freeHit"
        width: freeHitLabel.implicitWidth + Math.round(3 * Theme.step * field.zoom)
        height: Math.round(32 * field.zoom)
        radius: height / 2
        visible: field.host.shown.freeHit
        color: Theme.red

        Caption {
            id: freeHitLabel

            anchors.centerIn: parent
            text: "Free hit"
            color: Theme.lightInk
            font.pixelSize: Math.round(Theme.smallText * field.zoom)
            font.weight: Font.Bold
        }
    }

    ActionButton {
        id: dropPenalty

        objectName: "dropPenalty"
        anchors.bottom: parent.bottom
        width: Math.round(84 * field.zoom)
        height: Math.round(Theme.touchSize * field.zoom)
        visible: field.host.shown.penaltyRuns > 0
        text: "Penalty +" + field.host.shown.penaltyRuns
        iconImage: "close"
        font.pixelSize: Math.round(13 * field.zoom)
        Accessible.name: "Take the penalty off this ball"
        onClicked: field.host.dropPenalty()
    }
}
