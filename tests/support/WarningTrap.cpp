/*
 * Reports each warning left untaken at destruction as a test failure.
 */
#include "support/WarningTrap.h"

#include <gtest/gtest.h>

namespace support {

WarningTrap::~WarningTrap()
{
    for (const QString& warning : take())
        ADD_FAILURE() << warning.toStdString();
}

} // namespace support
