import QtQuick
import Tallyo.Kit

// A row of a playing list. It shows the five fields of its record that it is given the names of.
RowButton {
    id: row

    required property var record
    required property var columnWidths
    property string labelField
    property string nameField
    property string battingField
    property string bowlingField
    property string substituteField

    signal battingStyleChosen(string style)
    signal bowlingStyleChosen(string style)
    signal substituteChosen(bool substitute)

    // Tab stops only on the switches of the selected row.
    readonly property int switchFocus: selected || columns.activeFocus ? Qt.TabFocus : Qt.NoFocus

    text: record[nameField]

    FocusScope {
        id: columns

        anchors.fill: parent

        Row {
            Label {
                width: row.columnWidths[0]
                height: row.height
                horizontalAlignment: Text.AlignHCenter
                text: row.record[row.labelField]
                color: row.selected ? Theme.ink : Theme.quietInk
                font.weight: Font.DemiBold
            }

            Label {
                objectName: "nameLbl"
                width: row.columnWidths[1]
                height: row.height
                rightPadding: Theme.step
                text: row.text
                elide: Text.ElideMiddle
                font.weight: row.selected ? Font.DemiBold : Font.Medium
            }

            Item {
                width: row.columnWidths[2]
                height: row.height

                BattingToggleSwitchSkins {
                    objectName: "batToggleSwitch"
                    width: 104
                    checked: row.record[row.battingField] === selectedLabel
                    focusPolicy: row.switchFocus
                    onToggled: row.battingStyleChosen(checked ? selectedLabel : unselectedLabel)
                }
            }

            Item {
                width: row.columnWidths[3]
                height: row.height

                BowlingToggleSwitchSkins {
                    objectName: "bowlToggleSwitch"
                    width: 104
                    checked: row.record[row.bowlingField] === selectedLabel
                    focusPolicy: row.switchFocus
                    onToggled: row.bowlingStyleChosen(checked ? selectedLabel : unselectedLabel)
                }
            }

            CheckBox {
                objectName: "substitute"
                checked: row.record[row.substituteField]
                focusPolicy: row.switchFocus
                Accessible.name: "Substitute"
                onToggled: row.substituteChosen(checked)
            }
        }
    }
}
