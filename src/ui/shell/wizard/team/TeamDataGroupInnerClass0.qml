import Tallyo.Shell

// The row of the playing-list editor.
TeamItemRenderer {
    required property TeamDataGroup outerDocument
    required property int index

    labelField: "battingOrder"
    nameField: "name"
    battingField: "battingStyle"
    bowlingField: "bowlingStyle"
    substituteField: "isSubstitute"
    selected: index === outerDocument.selectedRow
    onClicked: outerDocument.selectedRow = index
    onBattingStyleChosen: style => outerDocument.setBattingStyle(index, style)
    onBowlingStyleChosen: style => outerDocument.setBowlingStyle(index, style)
    onSubstituteChosen: substitute => outerDocument.setSubstitute(index, substitute)
}
