pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit

// The balls of the running over. Six fill the card, and keep their size in a longer over: as many
// of its latest balls are shown as there is room for, after a count of the first ones.
CardFace {
    id: card

    property alias balls: buttons.model
    readonly property int spacing: width < 360 ? 4 : px(12)
    readonly property int ballSize: Math.min(Math.floor((strip.width + spacing) / 6 - spacing),
                                             strip.height)
    readonly property int pitch: ballSize + spacing
    readonly property int room: Math.floor((strip.width + spacing) / pitch)
    // The count takes the place of a ball.
    readonly property int earlier: buttons.count > room ? buttons.count - room + 1 : 0

    title: "This over"

    Item {
        id: strip

        x: card.padding
        y: card.px(34)
        width: card.width - 2 * x
        height: card.height - y - card.px(10)
    }

    Rectangle {
        x: strip.x
        anchors.verticalCenter: strip.verticalCenter
        width: card.ballSize
        height: width
        radius: Theme.smallRadius
        visible: card.earlier > 0
        color: Theme.panel

        Label {
            objectName: "earlierBalls"
            anchors.fill: parent
            anchors.margins: 3
            horizontalAlignment: Text.AlignHCenter
            text: "+" + card.earlier
            font.pixelSize: Math.max(12, Math.round(width * 0.42))
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            Accessible.name: card.earlier + " balls before these"
        }
    }

    Item {
        id: ballContainer

        objectName: "ballContainer"
        x: strip.x + (card.earlier > 0 ? card.pitch : 0)
        y: strip.y
        width: (card.earlier > 0 ? card.room - 1 : card.room) * card.pitch - card.spacing
        height: strip.height
        clip: true
        Accessible.role: Accessible.List
        Accessible.name: card.title

        Row {
            id: row

            x: Math.min(0, ballContainer.width - width)
            anchors.verticalCenter: parent.verticalCenter
            spacing: card.spacing

            Repeater {
                id: buttons

                BallButton {
                    required property int index
                    required property string label

                    objectName: "ball" + (index + 1)
                    width: card.ballSize
                    height: width
                    text: label
                    Accessible.name: "Ball " + (index + 1) + " " + label
                }
            }
        }
    }
}
