import QtQuick
import QtQuick.Templates as T
import Tallyo.Kit

// The text field. Its placeholderText is the prompt; with maxDigits it takes digits only.
T.TextField {
    id: control

    property bool borderVisible: true
    property color borderColor: Theme.outline
    property real borderAlpha: 1
    property int maxDigits: 0
    property int placeholderSize: Theme.bodyText
    // Centres what is typed. Until something is, the prompt is centred instead, and the cursor
    // stands just before it rather than across it.
    property bool centred: false
    readonly property bool prompting: length === 0 && preeditText === ""
    readonly property int promptInset: centred ? 3 : 0

    implicitWidth: 240
    implicitHeight: Theme.touchSize
    leftPadding: !centred ? (borderVisible ? Theme.gap : 0)
                 : !prompting ? 0
                 : Math.max(0, Math.floor((width - promptWidth.advanceWidth - promptInset) / 2))
    rightPadding: leftPadding
    horizontalAlignment: centred && !prompting ? TextInput.AlignHCenter : TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : Theme.disabledOpacity
    color: Theme.ink
    selectionColor: Theme.gold
    selectedTextColor: Theme.ink
    font.family: Theme.family
    font.pixelSize: Theme.bodyText
    maximumLength: maxDigits > 0 ? maxDigits : 200
    inputMethodHints: maxDigits > 0 ? Qt.ImhDigitsOnly : Qt.ImhNoPredictiveText
    validator: RegularExpressionValidator {
        regularExpression: control.maxDigits > 0 ? /[0-9]*/ : /.*/
    }
    Accessible.name: placeholderText

    background: Rectangle {
        radius: Theme.radius
        color: control.enabled ? Theme.card : Theme.ground
        border.width: !control.borderVisible ? 0 : control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Theme.green
                                          : Qt.alpha(control.borderColor, control.borderAlpha)
    }

    TextMetrics {
        id: promptWidth

        font: promptDisplay.font
        text: control.placeholderText
    }

    Label {
        id: promptDisplay

        objectName: "promptDisplay"
        anchors.fill: parent
        leftPadding: control.leftPadding + control.promptInset
        rightPadding: control.rightPadding
        topPadding: control.topPadding
        bottomPadding: control.bottomPadding
        horizontalAlignment: control.horizontalAlignment
        visible: control.prompting
        text: control.placeholderText
        color: Theme.quietInk
        font.pixelSize: control.placeholderSize
        Accessible.ignored: true
    }
}
