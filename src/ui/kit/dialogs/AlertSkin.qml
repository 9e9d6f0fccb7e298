import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

CustomAlertSkin {
    id: skin

    required property CustomAlert host

    title: host.info.title
    okText: host.info.ok_lbl
    cancelText: host.info.onlyOk ? "" : host.info.can_lbl
    onAccepted: host.answer(true)
    onRejected: host.answer(false)

    Label {
        objectName: "contentLbl"
        text: skin.host.info.content
        font.pixelSize: Theme.largeText
        wrapMode: Text.Wrap
        maximumLineCount: 16
        lineHeight: 1.15
        Layout.fillWidth: true
    }
}
