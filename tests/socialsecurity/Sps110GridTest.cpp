// The SPS1-10 employee grid: the new return's fill with the saved lines
// merged, the saved return's fill, ticking by mouse and keys, select and
// clear all, and the blank row of an empty grid.

#include "Sps110WindowSupport.h"

using namespace sstest;

namespace {

struct Sps110Grid : Sps110Fixture {
    void SetUp() override
    {
        Sps110Fixture::SetUp();
    }
};

}  // namespace

TEST_F(Sps110Grid, ANewReturnListsTheInsuredEmployeesUntickedWithTheirContributions)
{
    frmSPS110& w = sps110();
    addReturn(w);
    EXPECT_EQ(gridRows(w), (QStringList{
                               QStringLiteral("q|3100100000001|นาย หนึ่ง|1,000.00|83|1|E1"),
                               QStringLiteral("q|3100100000002|นาง สอง|9,870.00|494|1|E2"),
                               QStringLiteral("q|3100100000003|นางสาว สาม|20,000.00|750|1|E3"),
                           }));
}
