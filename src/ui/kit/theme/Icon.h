#pragma once

#include <QQuickPaintedItem>

namespace ui {

/// One of our line drawings, by name, in any colour and at any size. Icon.cpp lists them.
class Icon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER _name NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed REQUIRED)
    Q_PROPERTY(bool filled MEMBER _filled NOTIFY changed)

public:
    explicit Icon(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QString _name;
    QColor _color;
    bool _filled = false;
};

} // namespace ui
