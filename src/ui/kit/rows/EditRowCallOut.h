#pragma once

#include "ui/kit/dialogs/Callout.h"
#include "ui/kit/dialogs/Constants.h"
#include "ui/kit/lists/Choices.h"

namespace ui {

/// One of the things that the over edit offers.
struct EditChoice {
    QString name;
    int id = 0; ///< a player's; for a number, the number itself
};

/// What was picked, and for which field of the row: an edit type of Constants.
struct EditPick {
    QString type;
    EditChoice value;
};

/// The list from which one field of a ball takes its new value. A pick closes it as accepted, with
/// an EditPick as the result.
class EditRowCallOut : public ui::Callout {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString editType READ editType NOTIFY editTypeChanged)
    Q_PROPERTY(bool offersRuns READ offersRuns NOTIFY editTypeChanged)
    Q_PROPERTY(ui::Choices* listData MEMBER _listData CONSTANT)

public:
    explicit EditRowCallOut(QQuickItem* owner = nullptr);

    [[nodiscard]] QString editType() const { return _editType; }
    [[nodiscard]] bool offersRuns() const { return _editType == Constants::EDIT_TYPE_SCORE; }

    /// Sets what the next opening offers.
    void offer(const QString& editType, const QList<EditChoice>& listData);
    void clearListData() { _listData->setItems({}, &EditChoice::name); }

signals:
    void editTypeChanged();

private:
    QString _editType;
    ChoiceList<EditChoice>* const _listData = new ChoiceList<EditChoice>(this);
};

} // namespace ui
