// Pictures of the master-data windows as a user sees them, to look at:
// written to the temporary folder as kestrova-<window>.png.
#include "MasterDataTestSupport.h"

#include "masterdata/frmCustomer.h"
#include "platform/forms/WindowImage.h"

#include <QDir>

using namespace mastertest;

namespace {

struct MasterDataLook : MasterDataFixture {
    void picture(DataEntryForm& w)
    {
        show(w);
        EXPECT_TRUE(forms::SaveWindowImage(w, QDir::temp().filePath(QStringLiteral("kestrova-%1.png").arg(w.Name()))));
    }
};

}  // namespace

TEST_F(MasterDataLook, Customer)
{
    reset(QStringLiteral("CUSTOMER"),
          {QStringLiteral("'0001', 'บริษัท ไทยรุ่งเรือง จำกัด', '99/1 ถนนพหลโยธิน แขวงสามเสนใน\r\nเขตพญาไท กรุงเทพฯ 10400', "
                          "'02-123-4567', '02-123-4568', '0105551234567', 'สาขาสำนักงานใหญ่', 'info@example.co.th'")});
    picture(window<frmCustomer>());
}
