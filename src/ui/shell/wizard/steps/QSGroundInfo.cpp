/*
 * Sets up the step for the ground and the officials. Each field is bound to a typed model, while a
 * pick from the list goes into the wizard's model, so the two are kept side by side. Dropping a
 * pick replaces it there with a record that has no id.
 */
#include "ui/shell/wizard/steps/QSGroundInfo.h"

#include "ui/shell/wizard/QSEvent.h"
#include "ui/shell/wizard/models/QSWizardModel.h"
#include "ui/shell/wizard/models/StepModels.h"

using namespace Qt::StringLiterals;
using store::Ground;
using store::Person;

namespace ui {
namespace {

// These must equal the object names of the fields, by which the base class finds them.
const QString groundField = u"groundName"_s;
const QString end1Field = u"bend1"_s;
const QString end2Field = u"bend2"_s;

} // namespace

QSGroundInfo::QSGroundInfo() : QSFormView(u"Ground Info"_s, QSEvent::EVENT_SCREEN_4) {}

void QSGroundInfo::activated()
{
    QSFormView::activated();
    bindGround();

    const auto& known = QSUmpireModel::getInstance();
    const QString heading = u"Select Umpires"_s;
    bindOfficial(u"umpire1"_s, heading, known->umpires, &TypedOfficials::umpire1,
                 &WizardRecords::umpire1);
    bindOfficial(u"umpire2"_s, heading, known->umpires, &TypedOfficials::umpire2,
                 &WizardRecords::umpire2);
    bindOfficial(u"umpire3"_s, heading, known->umpires, &TypedOfficials::umpire3,
                 &WizardRecords::umpire3);
    bindOfficial(u"referee"_s, u"Select Match Referee"_s, known->referees, &TypedOfficials::referee,
                 &WizardRecords::referee);
    // Comes last because it fills the list from the ground's offer, which has to be registered by
    // then.
    start(groundField);
}

void QSGroundInfo::bindGround()
{
    // The accessor is generic and returns a reference because bind uses it both to read the
    // constant fields and to write into the changeable copy.
    bind<QSGroundInfoModel>(
        groundField, [](auto& typed) -> auto& { return typed.ground.name; });
    bind<QSGroundInfoModel>(
        end1Field, [](auto& typed) -> auto& { return typed.ground.bowlingEnd1; });
    bind<QSGroundInfoModel>(
        end2Field, [](auto& typed) -> auto& { return typed.ground.bowlingEnd2; });

    offer(groundField, u"Select a Ground"_s, QSGroundInfoModel::getInstance()->grounds,
          &Ground::name, wizard()->ground, [this](const Ground& picked) {
              wizard().set(&WizardRecords::ground, picked);
              // A dropped pick arrives without an id: the wizard's ground is cleared, but the ends
              // keep their text for further typing.
              if (picked.id <= 0)
                  return;
              setText(end1Field, picked.bowlingEnd1);
              setText(end2Field, picked.bowlingEnd2);
          });
    // Without an entry, focus on an end would go unnoticed and a tap would still pick a ground.
    offerNothing(end1Field);
    offerNothing(end2Field);
}

// One code serves all four posts through the member pointers, so both must name the same post.
void QSGroundInfo::bindOfficial(const QString& field, const QString& heading,
                                const QList<Person>& known, Person TypedOfficials::*typed,
                                Person WizardRecords::*picked)
{
    bind<QSUmpireModel>(
        field, [typed](auto& officials) -> auto& { return (officials.*typed).displayName; });
    // The current pick is matched by id, so of two people with the same name the right row is
    // marked.
    offer(field, heading, known, &Person::displayName, (*wizard()).*picked,
          [picked](const Person& person) { wizard().set(picked, person); });
}

} // namespace ui
