import Tallyo.Shell

// The row of a stored match.
DashBoardMatchItemRenderer {
    labelField: "name"
    nameField: "match"
    sdateField: "start_date"
    edateField: "end_date"
    formatField: "version_name"
    markField: "set_up"
}
