#pragma once

#include "ui/kit/dialogs/AlertVO.h"
#include "ui/kit/stage/Popup.h"

namespace ui {

/// The dialog of every notice and every yes/no question. Either answer closes it as accepted, with
/// its AlertVO as the result.
class CustomAlert : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("Skin", "AlertSkin")
    Q_PROPERTY(ui::AlertVO info READ info NOTIFY infoChanged)

public:
    using Popup::open;
    using Popup::Popup;

    [[nodiscard]] AlertVO info() const { return _info; }
    void setInfo(const AlertVO& info);

    void open(const AlertVO& info);

    Q_INVOKABLE void answer(bool firstButton);

signals:
    void infoChanged();

protected:
    void dismiss() override { answer(_info.onlyOk); }

private:
    AlertVO _info;
};

} // namespace ui
