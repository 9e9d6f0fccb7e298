#include "ui/kit/dialogs/AlertVO.h"

using namespace Qt::StringLiterals;

namespace ui {

AlertVO::AlertVO(QString heading, QString text, QString trigger, QString buttonType, bool isNotice)
    : title(std::move(heading)), content(std::move(text)), triggerer(std::move(trigger)),
      type(std::move(buttonType)), onlyOk(isNotice), ok_lbl(type == OK_CAN ? u"Ok"_s : u"Yes"_s),
      can_lbl(type == OK_CAN ? u"Cancel"_s : u"No"_s)
{}

AlertVO AlertVO::notice(const QString& heading, const QString& text, const QString& buttonType)
{
    return AlertVO(heading, text, {}, buttonType, true);
}

} // namespace ui
