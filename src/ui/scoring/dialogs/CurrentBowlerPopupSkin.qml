import Tallyo.Dialogs

ChangePlayerFrame {
    required property ChangePlayerPopup host

    dialog: host
    title: "Change bowler"
    updateHint: "He is given the whole of the over in progress."
    replaceHint: "He bowls from the next ball."
    listName: "bowlerList"
    updateName: "UpdateBowler"
    replaceName: "ReplaceBowler"
    doneName: "DoneBowler"
}
