#pragma once

#include "ui/kit/stage/Skinnable.h"

namespace ui {

/// A screen of a ViewStack. It is made, shown once, and destroyed when another covers it.
class View : public ui::Skinnable {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    explicit View(QString title = {}) : _title(std::move(title)) {}

    [[nodiscard]] QString title() const { return _title; }
    void setTitle(const QString& title);

signals:
    void titleChanged();

protected:
    /// The screen has become the active one, with its skin on. If this throws, it stays active.
    virtual void activated() {}

    /// Another screen is about to cover it.
    virtual void deactivated() {}

private:
    friend class ViewStack;

    QString _title;
};

} // namespace ui
