#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace ui {

/// What a pick list, a drop-down or a segmented bar offers, and which one of it is chosen.
class Choices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY labelsChanged)
    Q_PROPERTY(QStringList tails READ tails NOTIFY labelsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY selectionChanged)

public:
    static constexpr int none = -1;

    using QObject::QObject;

    [[nodiscard]] QStringList labels() const { return _labels; }

    /// For each label, what tells it from the others where it is cut.
    [[nodiscard]] QStringList tails() const { return _tails; }

    /// Offers these, with none of them chosen.
    void setLabels(const QStringList& labels);

    [[nodiscard]] int selectedIndex() const { return _selectedIndex; }
    [[nodiscard]] QString selectedLabel() const { return _labels.value(_selectedIndex); }

    /// Chooses on the scorer's behalf, which is not a pick. An index outside the list chooses none.
    void select(qsizetype index);

    /// Sets who hears each pick, also of the row that is chosen already. The handler may throw.
    void onPick(std::function<void()> handler) { _pickHandler = std::move(handler); }

    /// The scorer has tapped a row.
    Q_INVOKABLE void pick(int index);

signals:
    void labelsChanged();
    void selectionChanged();

private:
    QStringList _labels;
    QStringList _tails;
    int _selectedIndex = none;
    std::function<void()> _pickHandler;
};

/// Choices that stand for values, so that two players of one name are never confused.
template <typename Value>
class ChoiceList : public Choices {
public:
    using Choices::Choices;

    /// `labelOf` is a member such as `&Team::name`, or a function of the value.
    void setItems(QList<Value> items, const auto& labelOf)
    {
        _items = std::move(items);
        QStringList texts;
        for (const Value& item : std::as_const(_items))
            texts.append(std::invoke(labelOf, item));
        setLabels(texts);
    }

    [[nodiscard]] const QList<Value>& items() const { return _items; }

    [[nodiscard]] std::optional<Value> selected() const
    {
        if (selectedIndex() == none)
            return std::nullopt;
        return _items.at(selectedIndex());
    }

private:
    using Choices::setLabels;

    QList<Value> _items;
};

} // namespace ui
