/*
 * Picks an alert's button labels from its type, and splits its content so that commands stand
 * apart from the prose.
 */
#include "ui/kit/dialogs/AlertVO.h"

using namespace Qt::StringLiterals;

namespace ui {

// The labels read the member type, as buttonType has been moved from by then; type must stay
// declared before them.
AlertVO::AlertVO(QString heading, QString text, QString trigger, QString buttonType, bool isNotice)
    : title(std::move(heading)), content(std::move(text)), triggerer(std::move(trigger)),
      type(std::move(buttonType)), onlyOk(isNotice), ok_lbl(type == OK_CAN ? u"Ok"_s : u"Yes"_s),
      can_lbl(type == OK_CAN ? u"Cancel"_s : u"No"_s)
{}

AlertVO AlertVO::notice(const QString& heading, const QString& text, const QString& buttonType)
{
    return AlertVO(heading, text, {}, buttonType, true);
}

QVariantList AlertVO::paragraphs() const
{
    QVariantList parts;
    QStringList text;
    const auto add = [&parts](const QString& paragraph, bool isCommand) {
        parts.append(QVariantMap{{u"text"_s, paragraph}, {u"command"_s, isCommand}});
    };
    // With X as a command, the paragraphs A, B, X, C become three parts: A and B joined, X, and C.
    for (const QString& paragraph : content.split(u"\n\n"_s)) {
        if (!commands.contains(paragraph)) {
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

} // namespace ui
