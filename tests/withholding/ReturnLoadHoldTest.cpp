// The returns hold back what their header's events do while the window
// loads: a line-entry return (PND1) its period picks and option clicks, a
// certificate return (PND3) its grid's reloads and its totals. The hold is
// up through the window's own load steps and down once the load ends, a
// load whose own step fails included.

#include "CertificateTestSupport.h"

#include "platform/vb/Error.h"
#include "withholding/pnd1/frmPND1.h"
#include "withholding/pnd3/frmPND3.h"

#include <functional>

namespace {

// A return whose own load steps first see the hold, then fail or go on.
template <class Return>
class ReturnLoadHoldProbe : public Return {
public:
    explicit ReturnLoadHoldProbe(bool fails, std::function<bool(const Return&)> held)
        : m_fails(fails), m_held(std::move(held))
    {
    }
    bool heldDuringLoad = false;

protected:
    void afterLoad() override
    {
        heldDuringLoad = m_held(*this);
        if (m_fails)
            throw vb::Error(5, QStringLiteral("the return's load step failed"));
        Return::afterLoad();
    }

private:
    bool m_fails;
    std::function<bool(const Return&)> m_held;
};

struct ReturnLoadHold : windowtest::OnBothEngines<certtest::CertificateFixture> {
    template <class Return>
    void expectHoldEndsWithTheLoad(const std::function<bool(const Return&)>& held)
    {
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(fails ? "a load whose own step fails" : "a load");
            auto& w = forms::New<ReturnLoadHoldProbe<Return>>(fails, held);
            if (fails)
                EXPECT_THROW(forms::Load(w), vb::Error);
            else
                forms::Load(w);
            EXPECT_TRUE(w.heldDuringLoad) << "the header's events wait while the window loads";
            EXPECT_FALSE(held(w)) << "the hold ends with the load";
        }
    }
};

TEST_P(ReturnLoadHold, TheHeadersEventsWaitForTheLoadAndNoLongerOnceItEnds)
{
    {
        SCOPED_TRACE("PND1");
        expectHoldEndsWithTheLoad<frmPND1>([](const frmPND1& w) { return w.headerLoading(); });
    }
    {
        SCOPED_TRACE("PND3");
        expectHoldEndsWithTheLoad<frmPND3>([](const frmPND3& w) { return w.isLoading(); });
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, ReturnLoadHold, bothEngines(), engineCaseName);
