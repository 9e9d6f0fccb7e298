/*
 * Closes as accepted with the picked item and the edit type of the last offer.
 */
#include "ui/kit/rows/EditRowCallOut.h"

namespace ui {

EditRowCallOut::EditRowCallOut(QQuickItem* owner) : Callout(owner)
{
    _listData->onPick([this] {
        // A pick outside the list selects nothing and closes nothing.
        if (const auto choice = _listData->selected())
            close(true, QVariant::fromValue(EditPick{_editType, *choice}));
    });
}

void EditRowCallOut::offer(const QString& editType, const QList<EditChoice>& listData)
{
    _editType = editType;
    emit editTypeChanged();
    _listData->setItems(listData, &EditChoice::name);
}

} // namespace ui
