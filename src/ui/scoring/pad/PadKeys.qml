pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit
import Tallyo.Scoring

// The six toggles over the run buttons, which lie nearest the hand.
Item {
    id: keys

    required property PitchControl host
    readonly property real zoom: Theme.zoom(width, height, 372, 450)
    readonly property int spacing: width < 320 ? 6 : Math.round(10 * zoom)
    readonly property int keyWidth: (width - 2 * spacing) / 3
    readonly property int toggleHeight: height * 0.15

    component Toggle: OvalFieldButton {
        required property int toggle

        width: keys.keyWidth
        height: keys.toggleHeight
        zoom: keys.zoom
        onClicked: keys.host.tapToggle(toggle)
    }

    component Runs: OvalFieldButton {
        required property int runs

        width: keys.keyWidth
        height: txtOthers.height
        text: runs
        primary: true
        zoom: keys.zoom
        onClicked: keys.host.tapRuns(runs)
    }

    Grid {
        id: toggles

        columns: 3
        spacing: keys.spacing

        Toggle {
            objectName: "lblNB"
            text: "No ball"
            toggle: PitchControl.NoBall
            selected: keys.host.shown.noBall
        }

        Toggle {
            objectName: "lblWD"
            text: "Wide"
            toggle: PitchControl.Wide
            selected: keys.host.shown.wide
        }

        Toggle {
            objectName: "lblByes"
            text: "Byes"
            toggle: PitchControl.Byes
            selected: keys.host.shown.byes
        }

        Toggle {
            objectName: "lblLB"
            text: "Leg byes"
            toggle: PitchControl.LegByes
            selected: keys.host.shown.legByes
        }

        Toggle {
            objectName: "lblPnt"
            text: "Penalty"
            toggle: PitchControl.Penalty
            selected: keys.host.shown.penalty
        }

        Toggle {
            objectName: "lblOut"
            text: "Out"
            toggle: PitchControl.Out
            selected: keys.host.shown.out
            danger: true
        }
    }

    Flow {
        anchors.bottom: parent.bottom
        width: keys.width
        spacing: keys.spacing

        Runs { objectName: "scbtnOne"; runs: 1 }
        Runs { objectName: "scbtnTwo"; runs: 2 }
        Runs { objectName: "scbtnThree"; runs: 3 }
        Runs { objectName: "scbtnFour"; runs: 4 }
        Runs { objectName: "scbtnFive"; runs: 5 }
        Runs { objectName: "scbtnSix"; runs: 6 }
        Runs { objectName: "scbtnZero"; runs: 0; width: 2 * keys.keyWidth + keys.spacing }

        TextInputNelo {
            id: txtOthers

            objectName: "txtOthers"
            width: keys.keyWidth
            height: Math.floor((keys.height - toggles.height - Theme.gap - 2 * keys.spacing) / 3)
            centred: true
            placeholderText: "Other runs"
            placeholderSize: Math.round(Theme.bodyText * keys.zoom)
            maxDigits: 2
            font.pixelSize: Math.round(Theme.figureText * keys.zoom)
            font.weight: Font.Bold
            onAccepted: {
                if (keys.host.enterOtherRuns(text)) {
                    clear()
                    focus = false
                }
            }
        }
    }
}
