/*
 * Declares the form step that gathers the tournament, its days and the fixture. QML reaches the
 * variant and the three date pickers as properties; the text fields are bound by name when the
 * step is activated. Picked values pass through the private take and pick methods, which store
 * them and then refresh the dates.
 */
#pragma once

#include "ui/kit/dialogs/DateCallout.h"
#include "ui/shell/wizard/steps/QSFormView.h"

namespace store {
struct Tournament;
struct TournamentCalender;
} // namespace store

namespace ui {

struct Side;

/// The first step: the tournament and its days, the variant, the date, the teams and the scorer.
class QSTournament : public ui::QSFormView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isShort READ isShort WRITE setShort NOTIFY versionChanged)
    Q_PROPERTY(ui::DateCallout* startDateDF MEMBER _startDateDF CONSTANT)
    Q_PROPERTY(ui::DateCallout* endDateDF MEMBER _endDateDF CONSTANT)
    Q_PROPERTY(ui::DateCallout* matchDateDF MEMBER _matchDateDF CONSTANT)

public:
    QSTournament();

    [[nodiscard]] static bool isShort();
    void setShort(bool limitedOvers);

signals:
    void versionChanged();

protected:
    void activated() override;

private:
    void bindTournament();
    void bindTeam(const QString& field, const Side& side);
    void bindDays();
    void pickTournament(const store::Tournament& tournament);
    // The member pointer chooses which day of the typed calendar is replaced, so the start and the
    // end share one path.
    void takeDay(QDateTime store::TournamentCalender::*day, const QDateTime& moment);
    void takeMatchStart(const QDateTime& moment);
    void workOutMatchEnd();
    void showDates();

    // The step is the parent of the pickers and deletes them with itself, so these pointers hold
    // for its whole life.
    DateCallout* const _startDateDF = new DateCallout(this);
    DateCallout* const _endDateDF = new DateCallout(this);
    DateCallout* const _matchDateDF = new DateCallout(this, DateCallout::Fields::DateAndTime);
};

} // namespace ui
