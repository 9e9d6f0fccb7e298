/*
 * Keeps no copy of the toss: the winner and the decision live in the wizard's shared records, and
 * the getters read them afresh at each call. A setter writes the records, whose change signal
 * comes back as tossChanged and makes bound views read again. Both values have to be filled before
 * the step hands on.
 */
#include "ui/shell/wizard/steps/QSTossInfo.h"

#include "delivery/OrbelConstants.h"
#include "ui/shell/wizard/QSEvent.h"
#include "ui/shell/wizard/models/QSWizardModel.h"

using namespace Qt::StringLiterals;

namespace ui {

QSTossInfo::QSTossInfo()
    : QSBaseView(u"Toss Decision"_s, QSEvent::EVENT_SCREEN_5), _teams{wizard()->team1.name,
                                                                      wizard()->team2.name}
{
    // The setters emit nothing themselves, so without this connection a new choice would not reach
    // the sentence or the bound properties.
    connect(&wizard(), &ObservableModel::changed, this, &QSTossInfo::tossChanged);
}

QStringList QSTossInfo::decisions()
{
    return {delivery::OrbelConstants::BAT, delivery::OrbelConstants::FIELD};
}

QString QSTossInfo::twinner()
{
    return wizard()->tossWonByName;
}

void QSTossInfo::setTwinner(const QString& team)
{
    wizard().set(&WizardRecords::tossWonByName, team);
}

QString QSTossInfo::decision()
{
    return wizard()->tossDecision;
}

void QSTossInfo::setDecision(const QString& choice)
{
    wizard().set(&WizardRecords::tossDecision, choice);
}

QString QSTossInfo::sentence()
{
    if (twinner().isEmpty())
        return u"Choose who won the toss, and what they decided."_s;
    if (decision().isEmpty())
        return twinner() + u" won the Toss "_s;
    return twinner() + u" won the Toss and decided to "_s + decision();
}

bool QSTossInfo::handOn()
{
    return !twinner().isEmpty() && !decision().isEmpty();
}

} // namespace ui
