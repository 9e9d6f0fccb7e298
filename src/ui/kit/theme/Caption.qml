import QtQuick
import Tallyo.Kit

// The small capitals over a card, a column or a field.
Label {
    color: Theme.quietInk
    font.pixelSize: Theme.captionText
    font.weight: Font.DemiBold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.6
}
