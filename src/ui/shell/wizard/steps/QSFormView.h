#pragma once

#include "ui/kit/lists/Choices.h"
#include "ui/shell/wizard/steps/QSBaseView.h"

namespace ui {

/// A step of text fields, beside a pick list that serves one of them at a time. A field is known
/// by its object name.
class QSFormView : public ui::QSBaseView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wizard makes its steps.")
    Q_PROPERTY(ui::Choices* contentHelper MEMBER _contentHelper CONSTANT)
    Q_PROPERTY(QString listHead MEMBER _listHead NOTIFY listHeadChanged)
    Q_PROPERTY(QVariantMap overruled READ overruled NOTIFY overruledChanged)

public:
    QSFormView(QString title, QString request);

    /// By field, the picked name that will be saved in spite of what has been typed over it.
    [[nodiscard]] QVariantMap overruled() const;

    Q_INVOKABLE void fieldChanged(const QString& field);
    Q_INVOKABLE void fieldFocused(const QString& field);

    /// Return goes on to the next field that takes typing, past the buttons and the dates, which
    /// are chosen by a tap. In the last field it stays, so that nothing opens by surprise.
    Q_INVOKABLE void fieldAccepted(const QString& field);

    /// Takes a pick back, so that what is typed in the field counts after all.
    Q_INVOKABLE void dropPick(const QString& field);

signals:
    void listHeadChanged();
    void overruledChanged();

protected:
    /// Keeps a text of a model, which `textOf` finds among its fields, and a text field alike.
    template <typename Model>
    void bind(const QString& field, auto textOf)
    {
        auto& model = Model::getInstance();
        setText(field, textOf(*model));
        onChange(field, [&model, textOf](const QString& text) {
            model.update([&](auto& fields) { textOf(fields) = text; });
        });
    }

    void onChange(const QString& field, std::function<void(const QString&)> handler);

    /// Lets a field be filled from a list of records. `picked` is the one that it holds already.
    /// When a pick is dropped, `onPick` is given a record without an id.
    template <typename Record>
    void offer(const QString& field, const QString& heading, QList<Record> records,
               QString Record::*name, const Record& picked,
               std::invocable<const Record&> auto onPick)
    {
        // A post that was once left blank has made a person without a name.
        records.removeIf([name](const Record& record) { return (record.*name).isEmpty(); });
        Offer& offered = _offers[field];
        offered = {.heading = heading,
                   .pick = [records, onPick](int row) { onPick(records.value(row)); }};
        for (const Record& record : std::as_const(records)) {
            if (record.id == picked.id)
                offered.pickedRow = static_cast<int>(offered.names.size());
            offered.names.append(record.*name);
        }
    }

    /// While this field has the focus the list stays as it is, but a tap on it does nothing.
    void offerNothing(const QString& field) { _offers[field] = {}; }

    /// Gives the field the focus and the list, even while the window is not the active one.
    void start(const QString& field);

    /// What the field holds, without the blanks around it.
    [[nodiscard]] QString text(const QString& field) const;
    void setText(const QString& field, const QString& text);

private:
    struct Offer {
        QString heading;
        QStringList names;
        /// Not the name, which several records may bear.
        int pickedRow = Choices::none;
        std::function<void(int row)> pick;

        [[nodiscard]] QString pickedName() const { return names.value(pickedRow); }
    };

    void pick();

    QHash<QString, std::function<void(const QString&)>> _changeHandlers;
    QHash<QString, Offer> _offers;
    Choices* const _contentHelper = new Choices(this);
    QString _listHead;
    QString _currentFoucus;
};

} // namespace ui
