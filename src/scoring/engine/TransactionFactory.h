#pragma once

#include "delivery/TransactionEngine.h"
#include "platform/Singleton.h"

#include <memory>

namespace scoring {

/// Makes scoring engines by name.
class TransactionFactory : public platform::Singleton<TransactionFactory> {
public:
    static inline const QString ONEDAY_ENGINE = QStringLiteral("OneDayEngine");
    static inline const QString TT_ENGINE = QStringLiteral("TTEngine");
    static inline const QString TEST_ENGINE = QStringLiteral("TestEngine");

    TransactionFactory() : Singleton("TransactionFactory") {}

    /// A new engine for the match; none for a name that is no engine's.
    [[nodiscard]] std::unique_ptr<delivery::TransactionEngine> getEngine(const QString& name,
                                                                         int matchId) const;
};

} // namespace scoring
