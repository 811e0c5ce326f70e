// The surcharge of the returns whose lines are typed into a grid and that
// have one (PND1, PND2): emptied as a user empties it, it counts as 0 at
// once, the grand total shown being the tax alone; Save still asks for a
// figure there.

#include "EmptiedBox.h"
#include "LineEntryWindowsTestSupport.h"

#include "core/values/Money.h"

#include <QApplication>

namespace {

struct LineEntrySurcharge : pnd1test::LineEntryWindowsFixture {};

}  // namespace

TEST_F(LineEntrySurcharge, AnEmptiedSurchargeLeavesTheTaxAloneAtOnce)
{
    for (const auto& [name, open] : windows()) {
        for (const emptiedbox::Emptying how : emptiedbox::kEmptyings) {
            SCOPED_TRACE(std::string(name) + ", " + emptiedbox::name(how));
            forget();
            LineEntryReturnEditor& w = open();
            const int surcharge = w.boxes().surcharge;
            if (surcharge < 0)
                continue;  // an annual return has none
            addReturnOf(w);
            const Money tax = Money::tryParse(w.text(w.members().lineData->totals.overall + 2)).value();
            w.SSTab1.setTab(2);
            QApplication::processEvents();
            QString savedCode;
            expectMessage(savedCode);
            emptiedbox::checkEmptiedSurcharge(w, w.txtFieldData(surcharge), w.txtFieldData(w.boxes().grandTotal),
                                              tax.format(), (tax + Money::fromWhole(150)).format(), how, msgs, savedCode);
        }
    }
}
