pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit

CardFace {
    id: skin

    required property QuickHelpCard host

    component Link: ActionButton {
        y: skin.titleHeight
        width: (skin.width - 2 * skin.padding - skin.px(Theme.step)) / 2
        height: skin.height - y - skin.padding
        font.pixelSize: skin.px(Theme.smallText)
    }

    fitHeight: 112
    title: "Quick help"

    Link {
        objectName: "scorecardBtn"
        x: skin.padding
        text: "Scorecard"
        iconImage: "reports"
        onClicked: skin.host.gotoScoreCard()
    }

    Link {
        objectName: "editPlayersBtn"
        x: skin.width - width - skin.padding
        text: "Edit players"
        iconImage: "edit"
        onClicked: skin.host.openPopup()
    }
}
