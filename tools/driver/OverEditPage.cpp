/*
 * Works the over edit by taps alone: a side, an innings and an over are picked from drop-downs,
 * then a field of a ball is touched, given a value from the edit list, and sent. The page keeps no
 * choices of its own, so each call builds on what the screen shows after the one before.
 */
#include "driver/OverEditPage.h"

#include "driver/Scene.h"

using namespace Qt::StringLiterals;

namespace driver {

void OverEditPage::pick(const QString& dropDown, const QString& choice)
{
    _scorer.tap(dropDown);
    _scorer.tap(choice);
}

void OverEditPage::pickSide(const QString& name)
{
    pick(u"teamCall"_s, name);
}

bool OverEditPage::asksForInnings()
{
    return _scorer.find(u"innCall"_s).isEnabled();
}

void OverEditPage::pickInnings(int ofSide)
{
    pick(u"innCall"_s, QString::number(ofSide));
}

void OverEditPage::pickOver(int number)
{
    pick(u"overCall"_s, QString::number(number));
}

QQuickItem& OverEditPage::row(int index)
{
    return _scorer.row(u"overDetails"_s, index);
}

void OverEditPage::touch(int index, const QString& field)
{
    const QList<QQuickItem*> cells = scene::named(row(index), field);
    if (cells.isEmpty())
        throw DriverError(u"A ball has no field \"%1\"."_s.arg(field));
    _scorer.tap(*cells.first());
}

void OverEditPage::change(int index, const QString& field, const QString& value)
{
    touch(index, field);
    _scorer.tap(value, u"editList"_s);
}

QString OverEditPage::update()
{
    _scorer.tap(u"updateBtn"_s);
    // Read before the title is checked, because it serves either way: as the answer, or as the
    // error of a refusal, whose dialog stays open.
    QString notice = _scorer.text(u"contentLbl"_s);
    if (_scorer.dialogTitle() != u"Update a Ball bowled.")
        throw DriverError(notice);
    _scorer.tap(u"ok"_s);
    return notice;
}

} // namespace driver
