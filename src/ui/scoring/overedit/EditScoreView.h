#pragma once

#include "delivery/Innings.h"
#include "ui/kit/dialogs/CustomAlert.h"
#include "ui/scoring/ScoreBaseView.h"
#include "ui/scoring/dialogs/Offers.h"
#include "ui/scoring/overedit/EditRows.h"

namespace ui {

/// The over edit: the scorer finds a stored ball by side, innings and over, and corrects it.
class EditScoreView : public ui::ScoreBaseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::Choices* teamsName MEMBER _teams CONSTANT)
    Q_PROPERTY(ui::Choices* arrInnings MEMBER _inningsOfSide CONSTANT)
    Q_PROPERTY(ui::Choices* overs MEMBER _overs CONSTANT)
    Q_PROPERTY(ui::EditRows* rows MEMBER _rows CONSTANT)
    Q_PROPERTY(bool asksForInnings READ asksForInnings CONSTANT)
    Q_PROPERTY(bool offersUpdate MEMBER _offersUpdate NOTIFY changed)
    Q_PROPERTY(int touchedRow MEMBER _touchedRow NOTIFY changed)
    Q_PROPERTY(bool canUpdate READ canUpdate NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)

public:
    EditScoreView();

    /// In a limited-overs match a side bats once.
    [[nodiscard]] static bool asksForInnings();

    /// Whether a row is touched, and its ball is one of the picked over.
    [[nodiscard]] bool canUpdate() const;

    /// What the scorer can do next.
    [[nodiscard]] QString hint() const;

    /// A part of a row was touched. One that is named after an edit type opens its choices.
    Q_INVOKABLE void overDetailsClickHandler(int row, QQuickItem* touched);

    /// Sends the row last touched as a correction.
    Q_INVOKABLE void updateRow();

signals:
    void changed();

protected:
    void activated() override;

private:
    void loadOvers();
    void getOverDetail();
    void editCallOutHandler(bool accepted, const QVariant& result);
    void showRows(const QList<store::BallByBall>& balls);
    void showOutcome();

    /// The picked innings, counted over the whole match; none while the picks name none.
    [[nodiscard]] const delivery::Innings* pickedInnings() const;

    /// Counted from 0.
    [[nodiscard]] int pickedOver() const { return _overs->selectedLabel().toInt() - 1; }

    [[nodiscard]] QList<EditChoice> choicesFor(const QString& editType) const;

    SideChoices* const _teams = new SideChoices(this);
    Choices* const _inningsOfSide = new Choices(this);
    Choices* const _overs = new Choices(this);
    EditRows* const _rows = new EditRows(this);
    EditRowCallOut* const _editCallOut = new EditRowCallOut(this);
    CustomAlert* const _alert = new CustomAlert(this);
    int _touchedRow = Choices::none;
    bool _offersUpdate = false;
};

} // namespace ui
