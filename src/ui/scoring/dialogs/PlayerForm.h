#pragma once

#include "ui/kit/lists/Choices.h"

namespace ui {

/// One column of the edit-player dialog: a name, two styles and whether he is a substitute.
class PlayerForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER _name NOTIFY changed)
    Q_PROPERTY(ui::Choices* battingStyles MEMBER _battingStyles CONSTANT)
    Q_PROPERTY(ui::Choices* bowlingStyles MEMBER _bowlingStyles CONSTANT)
    Q_PROPERTY(bool isSubstitute MEMBER _isSubstitute NOTIFY changed)

public:
    explicit PlayerForm(QObject* parent = nullptr);

    /// Whatever is not the right-handed style counts as the left-handed one.
    void fill(const QString& name, const QString& battingStyle, const QString& bowlingStyle,
              bool isSubstitute);

    [[nodiscard]] QString name() const { return _name; }
    [[nodiscard]] QString battingStyle() const { return _battingStyles->selectedLabel(); }
    [[nodiscard]] QString bowlingStyle() const { return _bowlingStyles->selectedLabel(); }
    [[nodiscard]] bool isSubstitute() const { return _isSubstitute; }

signals:
    void changed();

private:
    QString _name;
    Choices* const _battingStyles = new Choices(this);
    Choices* const _bowlingStyles = new Choices(this);
    bool _isSubstitute = false;
};

} // namespace ui
