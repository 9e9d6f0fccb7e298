pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit

CardFace {
    id: skin

    required property CurrentBatsmanCard host
    readonly property real inset: padding / 2

    component Tool: IconButton {
        width: skin.px(Theme.touchSize)
        height: width
    }

    component Line: Rectangle {
        id: line

        required property bool striker
        property alias name: player.name
        property alias tail: player.tail
        property alias figures: player.figures
        property alias aside: player.aside
        property alias details: player.details
        readonly property string role: striker ? "striker" : "non-striker"

        x: skin.inset
        width: skin.width - 2 * x
        height: (skin.height - skin.titleHeight - skin.inset) / 2
        radius: Theme.smallRadius
        color: striker ? Theme.paleGreen : "transparent"

        PlayerRow {
            id: player

            x: skin.inset
            width: clock.x - x
            height: line.height
            hasStrike: line.striker
            zoom: skin.zoom
        }

        TwoFingerTapArea {
            objectName: line.striker ? "strikerName" : "nonstrikerName"
            width: clock.x
            height: line.height
            Accessible.name: "Change the " + line.role
            onTapped: skin.host.openEditPlayerPopup(line.striker)
        }

        Tool {
            id: clock

            objectName: line.striker ? "strikerBtn" : "nonstrikerBtn"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "When the " + line.role + " came in"
            iconImage: "clock"
            onClicked: skin.host.openTimeCall(line.striker, clock)
        }
    }

    fitHeight: 152
    title: "Batsmen"
    titleHeight: px(Theme.touchSize)

    Tool {
        objectName: "swapBtn"
        anchors.right: editBatsmanBtn.left
        text: "Swap the batsmen"
        iconImage: "swap"
        onClicked: skin.host.swapStrikers()
    }

    Tool {
        id: editBatsmanBtn

        objectName: "editBatsmanBtn"
        x: skin.width - width - skin.inset
        text: "Change the striker"
        iconImage: "edit"
        onClicked: skin.host.openEditPlayerPopup(true)
    }

    Line {
        id: holderstr

        objectName: "holderstr"
        y: skin.titleHeight
        striker: true
        name: skin.host.strikerLine.name
        tail: skin.host.strikerLine.tail
        figures: skin.host.strikerLine.figures
        aside: skin.host.strikerLine.aside
        details: skin.host.strikerLine.details
    }

    Line {
        objectName: "holdernstr"
        anchors.top: holderstr.bottom
        striker: false
        name: skin.host.nonStrikerLine.name
        tail: skin.host.nonStrikerLine.tail
        figures: skin.host.nonStrikerLine.figures
        aside: skin.host.nonStrikerLine.aside
        details: skin.host.nonStrikerLine.details
    }
}
