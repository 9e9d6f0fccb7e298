#pragma once

#include "platform/Error.h"

#include <utility>

namespace platform {

/// The base of a process-wide object: made on the first getInstance(), and never a second time.
template <typename Derived>
class Singleton {
public:
    static Derived& getInstance()
    {
        static Derived instance;
        return instance;
    }

protected:
    explicit Singleton(const char* name)
    {
        if (std::exchange(_made, true))
            throw Error(QStringLiteral("There can only be one instance of %1.").arg(name));
    }
    ~Singleton() = default;
    Q_DISABLE_COPY_MOVE(Singleton)

private:
    static inline bool _made = false;
};

} // namespace platform
