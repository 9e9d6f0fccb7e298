pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit

CardFace {
    id: skin

    required property MatchInfoCard host
    readonly property real room: width - 2 * padding
    readonly property bool hasInfo: host.cardVO.innings !== ""

    component Team: Label {
        font.pixelSize: skin.px(17)
        font.weight: Font.DemiBold
    }

    component Detail: Label {
        height: skin.px(20)
        color: Theme.quietInk
        font.pixelSize: skin.room < 320 ? 13 : skin.px(Theme.smallText)
    }

    component Needed: Figure {
        zoom: skin.zoom
        size: skin.px(26)
        titleSize: skin.room < 320 ? 11 : skin.px(Theme.captionText)
    }

    // The room of the chase is kept while it is hidden, so that the cards below never move.
    fitHeight: 166

    Column {
        x: skin.padding
        y: Math.round(((chase.visible ? chase.y : skin.height) - height) / 2)

        Row {
            Team {
                id: team1

                objectName: "team1"
                width: Math.min(implicitWidth, Math.max((skin.room - versus.width) / 2,
                                                        skin.room - versus.width - team2.implicitWidth))
                text: skin.host.team1
            }

            Team {
                id: versus

                visible: team1.text !== ""
                text: " vs "
                color: Theme.quietInk
            }

            Team {
                id: team2

                objectName: "team2"
                width: skin.room - x
                text: skin.host.team2
            }
        }

        Row {
            Detail {
                objectName: "tName"
                width: Math.min(implicitWidth, Math.max(skin.room / 2, skin.room - gName.implicitWidth - dot.width))
                text: skin.host.tournament
            }

            Detail {
                id: dot

                visible: gName.text !== ""
                text: " · "
            }

            Detail {
                id: gName

                objectName: "gName"
                width: skin.room - x
                text: skin.host.ground
            }
        }

        Detail {
            objectName: "timedate"
            width: skin.room
            text: skin.host.dateTime
        }

        Row {
            visible: skin.hasInfo

            Detail {
                objectName: "day"
                text: "Day " + skin.host.cardVO.day
            }

            Detail {
                objectName: "innings"
                text: " · Innings " + skin.host.cardVO.innings
            }

            Detail {
                objectName: "session"
                visible: skin.host.cardVO.isSession
                text: " · Session " + skin.host.cardVO.session
            }

            Detail {
                objectName: "timerStr"
                width: skin.room - x
                horizontalAlignment: Text.AlignRight
                text: skin.host.cardVO.timerStr
                color: Theme.ink
            }
        }
    }

    Rectangle {
        id: chase

        objectName: "chase"
        x: skin.padding / 2
        y: skin.height - height - x
        width: skin.width - 2 * x
        height: skin.px(60)
        visible: skin.host.targetScoreVO.socreVisible
        radius: Theme.smallRadius
        color: Theme.paleGold

        Row {
            anchors.centerIn: parent

            Needed {
                objectName: "targetScoreLb"
                title: "Runs needed"
                text: skin.host.targetScoreVO.targetScore
                width: skin.room * 0.36
            }

            Needed {
                objectName: "targetOversLb"
                title: "Overs left"
                text: skin.host.targetScoreVO.targetOver
                width: skin.room * 0.31
            }

            Needed {
                objectName: "remainWicket"
                title: "Wickets left"
                text: skin.host.targetScoreVO.remainWicket
                width: skin.room * 0.33
            }
        }
    }
}
