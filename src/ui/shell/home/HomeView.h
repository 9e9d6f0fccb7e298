#pragma once

#include "store/match/MatchFixture.h"
#include "ui/kit/dialogs/CustomAlert.h"
#include "ui/kit/lists/Choices.h"
#include "ui/kit/stage/View.h"

#include <optional>

namespace ui {

/// The first screen: it lists every stored match, and opens one for scoring. Without the file it
/// says why, in place of the list.
class HomeView : public ui::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::Choices* arrMatchCol MEMBER _matches CONSTANT)
    Q_PROPERTY(bool hasFile READ hasFile CONSTANT)
    Q_PROPERTY(ui::AlertVO withoutFile READ withoutFile CONSTANT)

public:
    /// Without the file, the notice that start-up gave says why.
    explicit HomeView(std::optional<AlertVO> withoutFile = {});

    [[nodiscard]] bool hasFile() const { return !_withoutFile; }
    [[nodiscard]] AlertVO withoutFile() const { return _withoutFile.value_or(AlertVO()); }

    /// The texts of one row, by the names of the match's fields, and as "set_up" the mark of a
    /// match that cannot be scored: what it lacks, which a file that fails to tell leaves empty.
    Q_INVOKABLE [[nodiscard]] QVariantMap record(int index) const;

    Q_INVOKABLE void openMatch();
    Q_INVOKABLE void showReport();
    Q_INVOKABLE void showSummary();

protected:
    void activated() override;

private:
    [[nodiscard]] bool prepareSelectedMatch();
    void send(const QString& mode, const QVariantMap& data);

    ChoiceList<store::RecentMatch>* const _matches = new ChoiceList<store::RecentMatch>(this);
    CustomAlert* const _alert = new CustomAlert(this);
    const std::optional<AlertVO> _withoutFile;
};

} // namespace ui
