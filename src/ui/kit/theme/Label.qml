import QtQuick
import Tallyo.Kit

// All text is shown through this: as it was typed, never as markup, and elided when too long.
Text {
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    color: Theme.ink
    font.family: Theme.family
    font.pixelSize: Theme.bodyText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
