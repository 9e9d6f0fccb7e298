import QtQuick
import Tallyo.Kit

Row {
    id: skin

    required property DateSpinner host

    spacing: Theme.step

    SpinnerColumn {
        objectName: "day"
        title: "Day"
        visible: skin.host.showsDate
        text: Qt.formatDateTime(skin.host.selectedDate, "d")
        onSpun: steps => skin.host.spin(DateSpinner.Day, steps)
    }

    SpinnerColumn {
        objectName: "month"
        title: "Month"
        visible: skin.host.showsDate
        text: Qt.formatDateTime(skin.host.selectedDate, "MMM")
        onSpun: steps => skin.host.spin(DateSpinner.Month, steps)
    }

    SpinnerColumn {
        objectName: "year"
        title: "Year"
        visible: skin.host.showsDate
        text: Qt.formatDateTime(skin.host.selectedDate, "yyyy")
        onSpun: steps => skin.host.spin(DateSpinner.Year, steps)
    }

    SpinnerColumn {
        objectName: "hour"
        title: "Hour"
        visible: skin.host.showsTime
        text: Qt.formatDateTime(skin.host.selectedDate, "HH")
        onSpun: steps => skin.host.spin(DateSpinner.Hour, steps)
    }

    SpinnerColumn {
        objectName: "minute"
        title: "Minute"
        visible: skin.host.showsTime
        text: Qt.formatDateTime(skin.host.selectedDate, "mm")
        onSpun: steps => skin.host.spin(DateSpinner.Minute, steps)
    }
}
