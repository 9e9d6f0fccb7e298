import Tallyo.Dialogs

ChangePlayerFrame {
    required property CurrentStrikerPopup host

    dialog: host
    title: host.title
    updateHint: "He is given the balls and runs of the batsman whose place he takes."
    replaceHint: "He bats from the next ball."
    listName: "Battinglist"
    updateName: "cmdBattingUpdate"
    replaceName: "cmdBattingReplace"
}
