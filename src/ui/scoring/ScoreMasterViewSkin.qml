import QtQuick
import Tallyo.Kit
import Tallyo.Scoring

ViewStack {
    required property ScoreMasterView host

    objectName: "score_module"
}
