pragma Singleton
import QtQuick

// The look of every screen: a light ground, dark ink and big figures, to be read outdoors.
QtObject {
    readonly property color ground: "#F3F1EA"
    readonly property color card: "#FFFFFF"
    readonly property color rule: "#D8D5C9"
    readonly property color outline: "#B3AFA0"
    readonly property color panel: "#E4E1D5"
    readonly property color shadow: "#3014231C"

    readonly property color ink: "#14231C"
    readonly property color quietInk: "#56655D"
    readonly property color lightInk: "#FFFFFF"
    readonly property color quietLightInk: "#BFD6C8"

    readonly property color green: "#12402C"
    readonly property color brightGreen: "#24603F"
    readonly property color paleGreen: "#E3F0E7"
    readonly property color red: "#A61E2B"
    readonly property color paleRed: "#FBEAEB"
    readonly property color gold: "#F2C14E"
    readonly property color paleGold: "#FCF2D4"

    readonly property int step: 8
    readonly property int gap: 16
    readonly property int radius: 12
    readonly property int smallRadius: 8
    readonly property int touchSize: 48
    // A command in a notice asks for no more than a dialog has in the smallest window, so that the
    // lines of the paragraphs around it stay short enough to read.
    readonly property int widestCommand: 944
    readonly property real disabledOpacity: 0.5

    readonly property string family: "Inter"
    readonly property string figureFamily: "Inter Display"
    readonly property int captionText: 12
    readonly property int smallText: 14
    readonly property int bodyText: 16
    readonly property int largeText: 18
    readonly property int headingText: 24
    readonly property int figureText: 36

    // How much a part laid out for the design size grows in the room it is given. It never
    // shrinks: below the design size the layouts fit themselves instead.
    function zoom(width: real, height: real, designWidth: real, designHeight: real): real {
        return Math.max(1, Math.min(width / designWidth, height / designHeight))
    }
}
