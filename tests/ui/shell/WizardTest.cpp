#include "driver/WizardPage.h"
#include "scoring/state/ScoreboardModel.h"
#include "support/ApplicationTest.h"
#include "ui/scoring/ScoreMasterView.h"

using namespace testing;
using driver::WizardPage;

namespace ui {
namespace {

class WizardTest : public support::ApplicationTest {
protected:
    WizardPage page{*scorer};
    WizardPage::Match match{
        .teams = {{{"Riverside"}, {"Hill End", {"Ann", "Bea", "C"}, {"Dee"}}}},
        .toss = "Hill End",
    };
};

TEST_F(WizardTest, EndsOnTheScoringScreen)
{
    page.setUp(match);
    EXPECT_TRUE(active<ScoreMasterView>());
    EXPECT_EQ(scoring::liveState().currentTrans->striker.name, "Ann");
}

} // namespace
} // namespace ui
