// The social-security forms hold back their lines' reloads while the window
// loads: the hold is up through the form's own load steps and down once
// the load ends, a load whose own step fails included; a window whose load
// failed is not kept.

#include "Sps110WindowSupport.h"

#include "platform/vb/Error.h"
#include "socialsecurity/twinwindows/frmSPS609.h"

using namespace sstest;

namespace {

// A form whose own load step sees the hold, then fails or goes on.
template <class Form>
class LoadHoldProbe : public Form {
public:
    explicit LoadHoldProbe(bool fails) : m_fails(fails) {}
    bool heldDuringLoad = false;

protected:
    void showOwnLoad() override
    {
        heldDuringLoad = this->isLoadingRecord();
        if (m_fails)
            throw vb::Error(5, QStringLiteral("the form's load step failed"));
        Form::showOwnLoad();
    }

private:
    bool m_fails;
};

struct SocialSecurityLoadHold : windowtest::OnBothEngines<Sps110Fixture> {
    template <class Form>
    void expectHoldEndsWithTheLoad()
    {
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(fails ? "a load whose own step fails" : "a load");
            auto& w = forms::New<LoadHoldProbe<Form>>(fails);
            if (fails)
                EXPECT_THROW(forms::Load(w), vb::Error);
            else
                forms::Load(w);
            EXPECT_TRUE(w.heldDuringLoad) << "the lines wait while the window loads";
            EXPECT_FALSE(w.isLoadingRecord()) << "the hold ends with the load";
        }
    }
};

TEST_P(SocialSecurityLoadHold, TheLinesWaitForTheLoadAndNoLongerOnceItEnds)
{
    {
        SCOPED_TRACE("SPS1-10");
        expectHoldEndsWithTheLoad<frmSPS110>();
    }
    {
        SCOPED_TRACE("SPS6-09");
        expectHoldEndsWithTheLoad<frmSPS609>();
    }
}

TEST_P(SocialSecurityLoadHold, AFormWhoseLoadFailedIsNotKeptAndTheNextListsTheEmployeesAtAdd)
{
    // A failed load leaves no window half-built behind; the next one lists
    // the insured employees at Add, as any other does.
    auto& failed = forms::New<LoadHoldProbe<frmSPS110>>(true);
    EXPECT_THROW(forms::Load(failed), vb::Error);
    EXPECT_FALSE(failed.IsLoaded());
    forms::FormRegistry::instance().collect();
    auto& next = forms::New<frmSPS110>();
    show(next);
    addReturn(next);
    EXPECT_EQ(gridRows(next).size(), 3) << gridRows(next).join(QLatin1Char('\n')).toStdString();
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, SocialSecurityLoadHold, bothEngines(), engineCaseName);
