import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tallyo.Kit
import Tallyo.Scoring

ScorePage {
    id: skin

    required property ScoreCardTabularView host

    // Where there is room, the bowlers stand beside the batsmen.
    readonly property bool sideBySide: width >= 1500
    // The sheet reaches into the page's margin, where its scroll mark runs beside the cards.
    readonly property int markRoom: 12
    readonly property real room: sheet.width - markRoom
    readonly property real bowlingWidth: sideBySide ? Math.round(0.38 * room) : room
    readonly property real battingWidth: sideBySide ? room - bowlingWidth - panels.spacing : room

    bannerSize: host.bannerSize
    onBack: host.showField()

    MatchInfoCardSimple {
        objectName: "matchInfo"
        Layout.fillWidth: true
    }

    Flickable {
        id: sheet

        objectName: "sheet"
        contentHeight: panels.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Accessible.role: Accessible.Pane
        Accessible.name: "Scorecard"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.rightMargin: -skin.markRoom
        T.ScrollIndicator.vertical: ScrollMark {}

        Grid {
            id: panels

            columns: skin.sideBySide ? 2 : 1
            spacing: 12

            TotalScoreCardBatting {
                objectName: "btscore1"
                width: skin.battingWidth
            }

            TotalScoreCardBowling {
                objectName: "bwscore1"
                width: skin.bowlingWidth
            }

            TotalScoreCardBatting {
                objectName: "btscore2"
                width: skin.battingWidth
                visible: skin.host.isShown
            }

            TotalScoreCardBowling {
                objectName: "bwscore2"
                width: skin.bowlingWidth
                visible: skin.host.isShown
            }
        }
    }
}
