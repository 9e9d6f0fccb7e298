#pragma once

#include "ui/kit/lists/Choices.h"
#include "ui/kit/stage/Popup.h"

namespace ui {

/// The base of the dialogs that ask for one row of one list.
class ListPopup : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scoring pad makes its dialogs.")
    Q_PROPERTY(QString title MEMBER _title CONSTANT)
    Q_PROPERTY(QString listName MEMBER _listName CONSTANT)
    Q_PROPERTY(ui::Choices* choices READ choices CONSTANT)

public:
    [[nodiscard]] virtual Choices* choices() = 0;

    /// Closes it as accepted, once a row is chosen.
    Q_INVOKABLE void confirm();

protected:
    ListPopup(QQuickItem* owner, QString title, QString listName);

    /// The result that the row at that place gives.
    [[nodiscard]] virtual QVariant answerFor(int row) const = 0;

private:
    QString _title;
    QString _listName;
};

} // namespace ui
