import QtQuick
import Tallyo.Scoring

// The field view lays its cards around the two halves of the pad, and so says where they go.
Item {
    id: skin

    required property PitchControl host

    PadField {
        host: skin.host
        x: host.fieldArea.x
        y: host.fieldArea.y
        width: host.fieldArea.width
        height: host.fieldArea.height
    }

    PadKeys {
        host: skin.host
        x: host.keysArea.x
        y: host.keysArea.y
        width: host.keysArea.width
        height: host.keysArea.height
    }
}
