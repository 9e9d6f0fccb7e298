import QtQuick
import Tallyo.Kit
import Tallyo.Shell

ViewStack {
    required property QuickStartSetupView host

    objectName: "qview"
}
