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
        spacing: Theme.gap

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

        Figure {
            objectName: "day"
            title: "Day"
            text: skin.host.cardVO.day
            size: Theme.headingText
            light: true
            Layout.preferredWidth: 40
        }

        Figure {
            objectName: "innings"
            title: "Innings"
            text: skin.host.cardVO.innings
            size: Theme.headingText
            light: true
            Layout.preferredWidth: 64
        }

        Figure {
            objectName: "session"
            title: "Session"
            text: skin.host.cardVO.session
            size: Theme.headingText
            visible: skin.host.cardVO.isSession
            light: true
            Layout.preferredWidth: 68
        }

        Figure {
            objectName: "time"
            title: "As at"
            text: skin.host.cardVO.timerStr
            size: Theme.headingText
            light: true
            Layout.preferredWidth: 112
        }
    }
}
