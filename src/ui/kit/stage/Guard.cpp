#include "ui/kit/stage/Guard.h"

#include "platform/Logger.h"
#include "ui/kit/stage/Stage.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace ui {

bool guarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        const QString message = QString::fromUtf8(error.what());
        platform::Logger(u"Guard"_s).error(message);
        emit Stage::current().errorCaught(message);
        return false;
    }
}

} // namespace ui
