/*
 * Lets many text fields share one pick list. Focus loads a field's offer into the list, a tap runs
 * the offer's callback and writes the name into the field, and typing runs the field's change
 * handler. Typing leaves the picked row alone, so a pick holds until it is dropped.
 */
#include "ui/shell/wizard/steps/QSFormView.h"

#include "ui/kit/stage/Guard.h"

namespace ui {

QSFormView::QSFormView(QString title, QString request)
    : QSBaseView(std::move(title), std::move(request))
{
    _contentHelper->onPick([this] { pick(); });
}

QVariantMap QSFormView::overruled() const
{
    QVariantMap names;
    for (const auto& [field, offered] : _offers.asKeyValueRange()) {
        // After picking "Oval" and typing "Oval 2", the map holds "Oval" for this field.
        if (offered.pickedRow != Choices::none && offered.pickedName() != text(field))
            names.insert(field, offered.pickedName());
    }
    return names;
}

void QSFormView::fieldChanged(const QString& field)
{
    guarded([&] {
        if (const auto handler = _changeHandlers.value(field))
            handler(text(field));
        emit overruledChanged();
    });
}

void QSFormView::fieldFocused(const QString& field)
{
    const auto offered = _offers.constFind(field);
    if (offered == _offers.cend())
        return;
    // Noted before the return below, so that a tap meets this field's empty callback instead of
    // filling the field that had the focus earlier.
    _currentFoucus = field;
    if (!offered->pick)
        return;

    _listHead = offered->heading;
    _contentHelper->setLabels(offered->names);
    _contentHelper->select(offered->pickedRow);
    emit listHeadChanged();
    emit overruledChanged();
}

void QSFormView::fieldAccepted(const QString& field)
{
    guarded([&] {
        QQuickItem* from = &part(field);
        for (QQuickItem* item = from->nextItemInFocusChain(); item && item != from;
             item = item->nextItemInFocusChain()) {
            // The chain runs on through the window, and back to the first field.
            if (!skin()->isAncestorOf(item))
                return;
            if (item->inherits("QQuickTextInput") && !item->property("readOnly").toBool())
                return item->forceActiveFocus(Qt::TabFocusReason);
        }
    });
}

void QSFormView::dropPick(const QString& field)
{
    guarded([&] {
        // The field needs an offer with a callback, as calling an empty std::function throws. The
        // callback must not add offers either, because an insertion into the hash can invalidate
        // this reference.
        Offer& offered = _offers[field];
        offered.pick(Choices::none);
        offered.pickedRow = Choices::none;
        // Reloads the list with no row picked; the typed text stays in the field.
        start(field);
    });
}

void QSFormView::onChange(const QString& field, std::function<void(const QString&)> handler)
{
    _changeHandlers[field] = std::move(handler);
}

void QSFormView::start(const QString& field)
{
    part(field).forceActiveFocus();
    fieldFocused(field);
}

QString QSFormView::text(const QString& field) const
{
    return part(field).property("text").toString().trimmed();
}

void QSFormView::setText(const QString& field, const QString& text)
{
    part(field).setProperty("text", text);
}

void QSFormView::pick()
{
    Offer& offered = _offers[_currentFoucus];
    if (!offered.pick || _contentHelper->selectedIndex() == Choices::none)
        return;
    // Runs first, so if it throws, the former row and text remain. The row is then stored before
    // the text is written, because pickedName() reads it.
    offered.pick(_contentHelper->selectedIndex());
    offered.pickedRow = _contentHelper->selectedIndex();
    setText(_currentFoucus, offered.pickedName());
    emit overruledChanged();
}

} // namespace ui
