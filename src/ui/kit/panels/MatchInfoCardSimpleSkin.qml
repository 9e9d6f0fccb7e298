import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

Rectangle {
    id: skin

    required property MatchInfoCardSimple host

    component Side: Label {
        color: Theme.lightInk
        font.pixelSize: Theme.headingText
        font.weight: Font.Bold
        Layout.fillWidth: true
        Layout.maximumWidth: Math.ceil(implicitWidth)
    }

    component Detail: Side {
        color: Theme.quietLightInk
        font.pixelSize: Theme.bodyText
        font.weight: Font.Normal
    }

    implicitHeight: 88
    radius: Theme.radius
    color: Theme.green

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 3 * Theme.step

        ColumnLayout {
            spacing: 4

            RowLayout {
                spacing: Theme.step

                Side {
                    objectName: "team1"
                    text: skin.host.team1
                }

                Detail {
                    text: "vs"
                    Layout.fillWidth: false
                }

                Side {
                    objectName: "team2"
                    text: skin.host.team2
                }
            }

            RowLayout {
                spacing: Theme.step

                Detail {
                    objectName: "tName"
                    text: skin.host.tournament
                }

                Detail {
                    text: "·"
                    Layout.fillWidth: false
                }

                Detail {
                    objectName: "gName"
                    text: skin.host.ground
                }
            }
        }

        Item {
            Layout.fillWidth: true
        }

        PanelFigure {
            name: "day"
            caption: "Day"
            value: skin.host.cardVO.day
            light: true
        }

        PanelFigure {
            name: "innings"
            caption: "Innings"
            value: skin.host.cardVO.innings
            light: true
        }

        PanelFigure {
            name: "session"
            caption: "Session"
            value: skin.host.cardVO.session
            visible: skin.host.cardVO.isSession
            light: true
        }

        PanelFigure {
            name: "time"
            caption: "As at"
            value: skin.host.cardVO.timerStr
            light: true
        }
    }
}
