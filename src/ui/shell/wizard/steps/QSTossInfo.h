#pragma once

#include "ui/shell/wizard/steps/QSBaseView.h"

namespace ui {

/// The last step: who won the toss, and what they chose to do.
class QSTossInfo : public ui::QSBaseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList teams MEMBER _teams CONSTANT)
    Q_PROPERTY(QStringList decisions READ decisions CONSTANT)
    Q_PROPERTY(QString twinner READ twinner WRITE setTwinner NOTIFY tossChanged)
    Q_PROPERTY(QString decision READ decision WRITE setDecision NOTIFY tossChanged)
    Q_PROPERTY(QString sentence READ sentence NOTIFY tossChanged)

public:
    QSTossInfo();

    [[nodiscard]] static QStringList decisions();

    [[nodiscard]] static QString twinner();
    static void setTwinner(const QString& team);
    [[nodiscard]] static QString decision();
    static void setDecision(const QString& choice);

    /// The toss in words, as far as it is known.
    [[nodiscard]] static QString sentence();

signals:
    void tossChanged();

protected:
    [[nodiscard]] bool handOn() override;

private:
    QStringList _teams;
};

} // namespace ui
