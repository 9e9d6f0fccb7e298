pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit

// The balls of the running over. Six fill the card; a longer over scrolls to its latest.
CardFace {
    id: card

    property alias balls: buttons.model
    readonly property real pitch: (ballContainer.width + row.spacing) / 6

    title: "This over"

    Flickable {
        id: ballContainer

        objectName: "ballContainer"
        x: card.padding
        y: card.px(34)
        width: card.width - 2 * x
        height: card.height - y - card.px(10)
        contentWidth: row.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Accessible.role: Accessible.List
        Accessible.name: card.title
        onContentWidthChanged: contentX = Math.max(0, contentWidth - width)

        Row {
            id: row

            anchors.verticalCenter: parent.verticalCenter
            spacing: card.width < 360 ? 4 : card.px(12)

            Repeater {
                id: buttons

                BallButton {
                    required property int index
                    required property string label

                    objectName: "ball" + (index + 1)
                    width: Math.min(Math.floor(card.pitch - row.spacing), ballContainer.height)
                    height: width
                    text: label
                    Accessible.name: "Ball " + (index + 1) + " " + label
                }
            }
        }
    }
}
