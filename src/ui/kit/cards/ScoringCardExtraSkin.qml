pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit

CardFace {
    id: skin

    required property ScoringCardExtra host
    readonly property real column: (width - 2 * padding) / 6.6

    component Kind: Figure {
        width: skin.column
        height: total.height
        zoom: skin.zoom
        size: skin.px(22)
    }

    fitHeight: 72

    Row {
        anchors.centerIn: parent

        Figure {
            id: total

            width: 1.6 * skin.column
            title: skin.host.title
            text: skin.host.extra.total
            zoom: skin.zoom
            size: skin.px(26)
        }

        Kind { title: "Wd"; text: skin.host.extra.wide }
        Kind { title: "Nb"; text: skin.host.extra.no }
        Kind { title: "B"; text: skin.host.extra.bye }
        Kind { title: "Lb"; text: skin.host.extra.lbye }
        Kind { title: "Pen"; text: skin.host.extra.penality }
    }
}
