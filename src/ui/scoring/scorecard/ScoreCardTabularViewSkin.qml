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
    readonly property real bowlingWidth: sideBySide ? Math.round(0.38 * sheet.width) : sheet.width
    readonly property real battingWidth: sideBySide ? sheet.width - bowlingWidth - panels.spacing
                                                    : sheet.width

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
