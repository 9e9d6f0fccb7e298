import QtQuick
import Tallyo.Kit

CardFace {
    id: skin

    default property alias content: contentGroup.data

    Item {
        id: contentGroup

        objectName: "contentGroup"
        anchors.fill: parent
        anchors.margins: skin.px(12)
    }
}
