#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace ui {

/// The base of every screen, card and dialog: the class decides, and its skin shows.
///
/// The skin of `HomeView` is the file `HomeViewSkin.qml` beside it, which reaches the class through
/// `required property HomeView host`. A class without such a file wears the skin of its base, and
/// `Q_CLASSINFO("Skin", "Name")` names a file outright. The skin fills its host and gives it its
/// implicit size.
///
/// Name the base with its namespace (`public ui::View`): qmllint cannot follow it otherwise.
class Skinnable : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Skinnable(QQuickItem* parent = nullptr);
    ~Skinnable() override;

    /// Puts the skin on, unless it is on already. A control placed in QML does so by itself.
    void loadSkin();

    /// Takes off the skin and those of the dialogs that the control owns, so that no binding
    /// outlives what it reads.
    void releaseSkin();

protected:
    [[nodiscard]] QQuickItem* skin() const { return _skin; }

    /// The control of the skin with that object name. Throws when there is none.
    template <typename Control = QQuickItem>
    [[nodiscard]] Control& part(const QString& name) const
    {
        return *static_cast<Control*>(findPart(name, Control::staticMetaObject));
    }

    /// Wears a skin that is written in place, and therefore needs no `host`.
    void loadSkin(QQmlComponent& component, const QVariantMap& properties = {});

    /// Called once the skin is on and its parts can be reached. It may throw.
    virtual void skinLoaded() {}
    virtual void layOutSkin();

    bool event(QEvent* event) override;
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    [[nodiscard]] QObject* findPart(const QString& name, const QMetaObject& type) const;

    QPointer<QQuickItem> _skin;
};

} // namespace ui
