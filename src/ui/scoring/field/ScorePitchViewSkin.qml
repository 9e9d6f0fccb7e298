import QtQuick
import Tallyo.Scoring

Item {
    required property ScorePitchView host
}
