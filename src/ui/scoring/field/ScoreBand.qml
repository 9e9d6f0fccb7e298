import QtQuick
import Tallyo.Kit
import Tallyo.Scoring

// The score, large enough to be read at a glance, beside the overs and the run rate.
GreenContainerSkin {
    id: band

    required property ScorePitchView host

    fitHeight: 124

    ScoringCard {
        objectName: "runcard"
        x: band.padding - parent.x
        width: overcard.x - x - Theme.gap
        height: parent.height
        title: "Score"
        content: band.host.scoreTxt
        zoom: band.zoom
    }

    ScoringCard {
        id: overcard

        objectName: "overcard"
        anchors.right: parent.right
        width: band.px(band.width < 320 ? 72 : 84)
        height: parent.height / 2
        title: "Overs"
        content: band.host.oversTxt
        zoom: band.zoom
    }

    ScoringCard {
        objectName: "rrcard"
        x: overcard.x
        y: overcard.height + 2
        width: overcard.width
        height: overcard.height
        title: "Run rate"
        content: band.host.rrTxt
        zoom: band.zoom
    }
}
