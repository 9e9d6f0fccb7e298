pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit
import Tallyo.Scoring

// One ball of the over edit.
RowButton {
    id: row

    required property var ball
    required property var changedFields
    required property var tails

    signal touched(Item part)

    component Fixed: Label {
        height: row.height
        leftPadding: Theme.step
        font.pixelSize: Theme.smallText
    }

    component Changeable: EditCell {
        id: cell

        width: columns.player
        height: row.height
        changed: row.changedFields.includes(objectName)
        tail: row.tails[objectName] ?? ""
        onClicked: row.touched(cell)
    }

    Accessible.name: `Ball ${ball.overNo}`
    onClicked: touched(row)

    EditColumns {
        id: columns

        rowWidth: row.width
    }

    Row {
        Fixed {
            objectName: "overNo"
            width: columns.over
            text: row.ball.overNo
            font.weight: Font.Bold
        }

        Changeable {
            objectName: "Bowler"
            text: row.ball.bowlerName
        }

        Changeable {
            objectName: "Batsman"
            text: row.ball.strikerBatsmanName
        }

        Item {
            width: columns.player
            height: row.height

            NameLabel {
                x: Theme.step
                width: parent.width - x
                height: parent.height
                trailing: Theme.step
                text: row.ball.nonstrikerBatsmanName
                tail: row.tails.NonStriker
                font.pixelSize: Theme.smallText
            }
        }

        Changeable {
            objectName: "Score"
            width: columns.runs
            text: row.ball.strikerBatsmanScore
        }

        Changeable {
            objectName: "Shot"
            width: columns.shot
            text: row.ball.shotType
        }

        Changeable {
            objectName: "Fielder"
            text: row.ball.fielderName
        }

        Fixed {
            width: columns.extraKind
            text: row.ball.extraType1Name
        }

        Fixed {
            width: columns.extraRuns
            leftPadding: 0
            text: row.ball.extraType1Name === "" ? "" : row.ball.extraType1Runs
        }

        Fixed {
            width: columns.extraKind
            text: row.ball.extraType2Name
        }

        Fixed {
            width: columns.extraRuns
            leftPadding: 0
            text: row.ball.extraType2Name === "" ? "" : row.ball.extraType2Runs
        }

        // The row's tick takes the button's place.
        TinyRedButton {
            id: select

            objectName: "UpdateScore"
            width: columns.button - Theme.step
            height: row.height
            topInset: Theme.step
            bottomInset: Theme.step
            visible: !row.selected
            text: "Select"
            onClicked: row.touched(select)
        }
    }
}
