/*
 * Holds the title and buttons of a card, and defines the two cards that retire a batsman or end a
 * part of play.
 */
#include "ui/kit/cards/ButtonCard.h"

using namespace Qt::StringLiterals;

namespace ui {

ButtonCard::ButtonCard(QString title, QList<Button> buttons)
    : _title(std::move(title)), _buttons(std::move(buttons))
{}

QStringList ButtonCard::captions() const
{
    // Keeps the order of _buttons, because press() takes a position in this list: on a
    // RetiredCard, press(1) is "Not out" and sends RETIRED_NOT_OUT.
    QStringList texts;
    std::ranges::transform(_buttons, std::back_inserter(texts), &Button::caption);
    return texts;
}

RetiredCard::RetiredCard()
    : ButtonCard(u"Retire"_s, {{u"Out"_s, ScoreWidgetEvent::RETIRED_OUT},
                               {u"Not out"_s, ScoreWidgetEvent::RETIRED_NOT_OUT},
                               {u"Hurt"_s, ScoreWidgetEvent::RETIRED_HURT}})
{}

EndCard::EndCard()
    : ButtonCard(u"End"_s, {{u"Over"_s, ScoreWidgetEvent::END_OVER},
                            {u"Innings"_s, ScoreWidgetEvent::END_INNINGS},
                            {u"Match"_s, ScoreWidgetEvent::END_MATCH}})
{}

} // namespace ui
