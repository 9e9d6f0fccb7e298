import QtQuick
import Tallyo.Kit

CardFace {
    id: skin

    required property CurrentBowlerCard host

    fitHeight: 96
    title: "Bowler"
    titleHeight: px(Theme.touchSize)

    IconButton {
        objectName: "editBowlerBtn"
        x: skin.width - width - skin.padding / 2
        width: skin.titleHeight
        height: width
        text: "Change the bowler"
        iconImage: "edit"
        onClicked: skin.host.openEditPlayerPopup()
    }

    PlayerRow {
        anchors.fill: parent
        anchors.topMargin: skin.px(38)
        anchors.leftMargin: skin.padding
        anchors.rightMargin: skin.padding
        anchors.bottomMargin: skin.px(10)
        name: skin.host.bowlerLine.name
        tail: skin.host.bowlerLine.tail
        figures: skin.host.bowlerLine.figures
        details: skin.host.bowlerLine.details
        zoom: skin.zoom
    }
}
