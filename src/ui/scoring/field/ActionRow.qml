pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit
import Tallyo.Scoring

// The six action buttons.
Row {
    id: row

    required property ScorePitchView host

    component Key: ActionButton {
        required property int request

        width: Math.floor((row.width - 5 * row.spacing) / 6)
        height: row.height
        font.pixelSize: width < 88 ? 11 : width < 160 ? Theme.smallText : Theme.bodyText
        onClicked: row.host.act(request)
    }

    spacing: width < 560 ? 4 : Theme.step

    Key {
        objectName: "powerPlayBtn"
        text: "PowerPlay"
        iconImage: "bolt"
        request: ScorePitchView.PowerPlay
    }

    Key {
        objectName: "chanceBtn"
        text: "Chance"
        iconImage: "warning"
        request: ScorePitchView.Chance
    }

    Key {
        objectName: "addBallBtn"
        text: "Add a ball"
        iconImage: "plus"
        request: ScorePitchView.AddBall
    }

    Key {
        objectName: "editBallBtn"
        text: "Edit a bowl"
        iconImage: "edit"
        request: ScorePitchView.EditOver
    }

    Key {
        objectName: "undoBtn"
        text: "Undo"
        iconImage: "undo"
        request: ScorePitchView.Undo
    }

    Key {
        objectName: "interruptionBtn"
        text: "Intereption"
        iconImage: "pause"
        request: ScorePitchView.Interruption
    }
}
