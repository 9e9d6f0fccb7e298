#include "ui/kit/stage/Guard.h"

#include "platform/Logger.h"
#include "ui/kit/stage/Stage.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

/// The error's message, and that of the error behind it unless it has been told already.
QString withCause(const std::exception& error)
{
    QString message = QString::fromUtf8(error.what());
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& nested) {
        if (const QString cause = withCause(nested); !message.contains(cause))
            message += u'\n' + cause;
    }
    return message;
}

} // namespace

bool guarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        const QString message = withCause(error);
        const platform::Logger logger(u"Guard"_s);
        logger.error(message);
        // A notice may read the file too.
        try {
            emit Stage::current().errorCaught(message);
        } catch (const std::exception& unshown) {
            logger.error(withCause(unshown));
        }
        return false;
    }
}

} // namespace ui
