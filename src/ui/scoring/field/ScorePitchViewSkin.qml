import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Scoring

// Three columns: the state of the match, the field, and the keys. Below them the action buttons
// share a row with the banner.
Item {
    id: skin

    required property ScorePitchView host
    readonly property real zoom: Theme.zoom(width, height, 1192, 748)
    readonly property int gutter: width < 1100 ? 12 : Math.round(Theme.gap * zoom)
    readonly property int spacing: Math.round(10 * zoom)
    readonly property int columnWidth: Math.max(300, (width - 2 * Theme.gap - 2 * gutter) * 0.33)

    ColumnLayout {
        id: standing

        x: Theme.gap
        width: skin.columnWidth
        height: skin.height - skin.host.bannerSize.height - 12
        spacing: skin.height < 740 ? 6 : skin.spacing

        ScoreBand {
            host: skin.host
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        MatchInfoCard {
            objectName: "matchInfoCard"
            targetScoreVO: skin.host.targetScoreVO
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: implicitHeight
        }

        CurrentBatsmanCard {
            objectName: "batsmanCard"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: implicitHeight
        }

        CurrentBowlerCard {
            objectName: "bowlerCard"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        ScoringCardExtra {
            objectName: "extracard"
            title: "Extras"
            extra: skin.host.extra
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    Item {
        anchors.left: standing.right
        anchors.leftMargin: skin.gutter
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        height: standing.height

        OverCard {
            id: thisOver

            width: retierCard.x - skin.gutter
            height: retierCard.height
            balls: skin.host.balls
        }

        QuickHelpCard {
            id: quickHelpCard

            objectName: "quickHelpCard"
            anchors.bottom: parent.bottom
            width: thisOver.width
            height: Math.round(implicitHeight * skin.zoom)
        }

        RetiredCard {
            id: retierCard

            objectName: "retierCard"
            anchors.right: parent.right
            width: skin.columnWidth
            height: Math.round(implicitHeight * skin.zoom)
        }

        EndCard {
            id: endCard

            objectName: "endCard"
            x: retierCard.x
            y: retierCard.height + skin.spacing
            width: retierCard.width
            height: retierCard.height
        }

        PitchControl {
            readonly property real keysTop: endCard.y + endCard.height + Theme.gap

            objectName: "pitchControl"
            anchors.fill: parent
            fieldArea: Qt.rect(0, endCard.y, thisOver.width, quickHelpCard.y - skin.spacing - endCard.y)
            keysArea: Qt.rect(endCard.x, keysTop, endCard.width, height - keysTop)
        }

        PowerPButton {
            objectName: "powerPlay"
            anchors.right: thisOver.right
            y: endCard.y - topInset
            height: Math.round(32 * skin.zoom) + topInset + bottomInset
            font.pixelSize: Math.round(Theme.bodyText * skin.zoom)
            visible: skin.host.ppVO.isVisisble
            text: skin.host.ppVO.ppcounter
        }
    }

    ActionRow {
        objectName: "topButs"
        host: skin.host
        x: Theme.gap
        y: skin.height - skin.host.bannerSize.height
        width: skin.width - skin.host.bannerSize.width - x - skin.gutter
        height: 64
    }
}
