#include "ui/kit/dialogs/CustomAlert.h"

using namespace Qt::StringLiterals;

namespace ui {

void CustomAlert::setInfo(const AlertVO& info)
{
    _info = info;
    emit infoChanged();
}

void CustomAlert::open(const AlertVO& info)
{
    setInfo(info);
    open();
}

QVariantList CustomAlert::paragraphs() const
{
    QVariantList parts;
    QStringList text;
    const auto add = [&parts](const QString& paragraph, bool isCommand) {
        parts.append(QVariantMap{{u"text"_s, paragraph}, {u"command"_s, isCommand}});
    };
    for (const QString& paragraph : _info.content.split(u"\n\n"_s)) {
        if (!_info.commands.contains(paragraph)) {
            text.append(paragraph);
            continue;
        }
        if (!text.isEmpty())
            add(text.join(u"\n\n"_s), false);
        text.clear();
        add(paragraph, true);
    }
    if (!text.isEmpty())
        add(text.join(u"\n\n"_s), false);
    return parts;
}

void CustomAlert::answer(bool firstButton)
{
    _info.resultData = firstButton;
    close(true, QVariant::fromValue(_info));
}

} // namespace ui
