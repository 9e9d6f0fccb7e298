#pragma once

#include "delivery/EditTransactionResult.h"
#include "delivery/Match.h"

namespace scoring {

/// Corrects the stored ball that has the edit's innings and ball number. One edit is one kind of
/// correction, the first of these that applies:
///
///  - another bowler is given the ball's whole over, and the ball takes the edit's other values;
///  - another fielder takes the place of the stored one, and nothing else changes;
///  - the ball takes the edit's runs, shot, extras and striker. Later scores shift, and the strike
///    is worked out again up to the next wicket, retirement or change of strike by hand.
///
/// The result names the balls concerned, and holds no delivery yet.
delivery::EditTransactionResult correct(const delivery::Transaction& edit,
                                        const delivery::Match& match);

} // namespace scoring
