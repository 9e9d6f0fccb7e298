#pragma once

#include "platform/Singleton.h"

#include <QObject>

#include <concepts>

namespace ui {

/// What a screen connects to in order to follow a model of the wizard.
class ObservableModel : public QObject {
    Q_OBJECT

signals:
    void changed();
};

/// A process-wide model of the wizard. Its fields are read through `->` and change in whole steps.
template <typename Derived, typename Fields>
class SharedModel : public ObservableModel, public platform::Singleton<Derived> {
public:
    [[nodiscard]] const Fields& operator*() const { return _fields; }
    [[nodiscard]] const Fields* operator->() const { return &_fields; }

    /// Makes the change and tells the observers. One that throws leaves the fields as they were.
    Derived& update(std::invocable<Fields&> auto&& change)
    {
        Fields next = _fields;
        change(next);
        assign(std::move(next));
        return static_cast<Derived&>(*this);
    }

    template <typename Value>
    void set(Value Fields::*field, std::type_identity_t<Value> value)
    {
        _fields.*field = std::move(value);
        emit changed();
    }

    void assign(Fields fields)
    {
        _fields = std::move(fields);
        emit changed();
    }

protected:
    explicit SharedModel(const char* name) : platform::Singleton<Derived>(name) {}

private:
    Fields _fields;
};

} // namespace ui
