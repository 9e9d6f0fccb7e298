/*
 * Closes with whatever the subclass makes of the selected row; without a selection, confirm()
 * leaves the dialog open.
 */
#include "ui/scoring/dialogs/ListPopup.h"

namespace ui {

ListPopup::ListPopup(QQuickItem* owner, QString title, QString listName)
    : Popup(owner), _title(std::move(title)), _listName(std::move(listName))
{}

void ListPopup::confirm()
{
    if (const int row = choices()->selectedIndex(); row != Choices::none)
        close(true, answerFor(row));
}

} // namespace ui
