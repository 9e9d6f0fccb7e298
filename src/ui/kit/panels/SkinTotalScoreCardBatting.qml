pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

Card {
    id: skin

    required property TotalScoreCardBatting host

    spacing: 0

    RowLayout {
        spacing: Theme.gap
        Layout.bottomMargin: Theme.step

        ColumnLayout {
            spacing: 2

            Caption {
                objectName: "titleField"
                text: `Innings ${skin.host.values.innings} · Batting`
            }

            Label {
                objectName: "team"
                text: skin.host.values.team
                font.pixelSize: Theme.headingText
                font.weight: Font.Bold
                Layout.fillWidth: true
            }
        }

        Figure {
            objectName: "lbRunRate"
            title: "Run rate"
            text: skin.host.values.runrate
            size: Theme.headingText
            Layout.preferredWidth: 80
        }

        Figure {
            objectName: "lbOvers"
            title: "Overs"
            text: skin.host.values.overs
            size: Theme.headingText
            Layout.preferredWidth: 72
        }
    }

    ItemScoreRenderer {
        cells: ["", "BATSMAN", "HOW OUT", "R", "B", "MIN", "0s", "4s", "6s", "SR"]
        heading: true
        Layout.fillWidth: true
    }

    Column {
        id: dg1

        objectName: "dg1"
        Layout.fillWidth: true

        Repeater {
            model: skin.host.lines
            delegate: ItemScoreRenderer {
                required property int index
                required property var modelData

                width: dg1.width
                cells: modelData
                nameTail: skin.host.nameTails[index] ?? ""
            }
        }
    }

    RowLayout {
        Layout.preferredHeight: 40
        Layout.fillHeight: false
        Layout.leftMargin: 28
        Layout.rightMargin: Theme.gap

        Label {
            text: "Extras"
            font.weight: Font.DemiBold
            Layout.fillWidth: true
        }

        Label {
            objectName: "lbExtras"
            text: skin.host.values.extras
        }
    }

    Rectangle {
        implicitHeight: Theme.touchSize
        radius: Theme.smallRadius
        color: Theme.paleGreen
        Layout.fillWidth: true

        Label {
            x: 28
            height: parent.height
            text: "Total"
            font.pixelSize: Theme.largeText
            font.weight: Font.Bold
        }

        Label {
            objectName: "lbScore"
            x: parent.width - width - Theme.gap
            height: parent.height
            text: skin.host.values.totalScore
            font.pixelSize: Theme.headingText
            font.weight: Font.Bold
        }
    }

    Caption {
        visible: fow.text !== ""
        text: "Fall of wickets"
        Layout.topMargin: Theme.gap
        Layout.bottomMargin: 4
    }

    Label {
        id: fow

        objectName: "fow"
        visible: text !== ""
        text: skin.host.values.fallOfWicket
        font.pixelSize: Theme.smallText
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        lineHeight: 1.3
        Layout.fillWidth: true
        Layout.preferredWidth: 0
    }
}
