pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

Card {
    id: skin

    required property TotalScoreCardBowling host

    title: `Innings ${host.values.innings} · Bowling ${host.values.team}`
    spacing: 0

    ItemScoreBowlRenderer {
        cells: ["BOWLER", "O", "M", "R", "W", "WD", "NB", "ECON"]
        heading: true
        Layout.fillWidth: true
        Layout.topMargin: Theme.step
    }

    Column {
        id: dg1

        objectName: "dg1"
        Layout.fillWidth: true

        Repeater {
            model: skin.host.lines
            delegate: ItemScoreBowlRenderer {
                required property int index
                required property var modelData

                width: dg1.width
                cells: modelData
                nameTail: skin.host.nameTails[index] ?? ""
            }
        }
    }
}
