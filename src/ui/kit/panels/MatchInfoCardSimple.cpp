/*
 * Takes the fixture and the card's values together and announces both with one signal.
 */
#include "ui/kit/panels/MatchInfoCardSimple.h"

namespace ui {

void MatchInfoCardSimple::setValues(const store::MatchFixture& matchFixture,
                                    const InfoCardVO& cardVO)
{
    _matchFixture = matchFixture;
    _cardVO = cardVO;
    emit changed();
}

} // namespace ui
