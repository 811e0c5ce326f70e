// The master-data windows as a user sees them, with realistic Thai data:
// each picture is checked (captions fit, no overlaps) and written to the
// temporary folder as kestrova-<window>.png to look at.
#include "MasterDataTestSupport.h"

#include "masterdata/windows/frmCustomer.h"
#include "masterdata/windows/frmDetailPase.h"
#include "masterdata/windows/frmEmployee.h"
#include "masterdata/windows/frmPuTukHark.h"
#include "masterdata/windows/frmPuTukHark54.h"
#include "masterdata/windows/frmSupplier.h"
#include "masterdata/windows/frmdoTran.h"
#include "PictureCheck.h"

using namespace mastertest;

namespace {

// Puts one realistic row into a table, opens the window that works on it and hands the shown
// window to the picture check. The order is fixed: the row is stored before the window is made,
// the optional steps run on the window, and only then is it shown and checked. The single test
// goes through the windows one after another, and through the rates window twice, because each of
// its tabs shows boxes the other hides.
struct MasterDataLook : MasterDataFixture {
    // The text in row becomes the value list of an INSERT without column names, so it must give a
    // value for every column, in the table's order. A caller passes steps to bring the window into
    // a certain state before it is shown.
    template <class W>
    void picture(const QString& table, const QString& row, const std::function<void(W&)>& steps = {},
                 const std::vector<picturecheck::Exception>& exceptions = {}, const QString& name = {})
    {
        reset(table, {row});
        W& w = window<W>();
        // An empty std::function tests false, so a call that passes no steps goes straight on to
        // showing the window.
        if (steps)
            steps(w);
        show(w);
        SCOPED_TRACE(qPrintable(w.Name()));
        // A picture without a name takes the window's own, which is enough as long as the window
        // is drawn only once.
        picturecheck::CheckPicture(w, name.isEmpty() ? w.Name() : name, exceptions);
    }
};

}  // namespace

TEST_F(MasterDataLook, EachWindow)
{
    picture<frmCustomer>(QStringLiteral("CUSTOMER"),
                         QStringLiteral("'0001', 'บริษัท ไทยรุ่งเรือง จำกัด', '99/1 ถนนพหลโยธิน แขวงสามเสนใน เขตพญาไท "
                                        "กรุงเทพฯ 10400', '02-123-4567', '02-123-4568', '0105551234567', "
                                        "'สาขาสำนักงานใหญ่', 'info@example.co.th'"));
    picture<frmSupplier>(QStringLiteral("SUPPLIER"),
                         QStringLiteral("'0001', 'ห้างหุ้นส่วน สมบูรณ์ค้าไม้', '12 หมู่ 3 ตำบลบางพูด อำเภอปากเกร็ด นนทบุรี', "
                                        "'02-555-0101', '', 'sales@example.com', 'คุณสมศรี', '0103544001234', "
                                        "'สาขาที่ 00001'"));
    picture<frmEmployee>(QStringLiteral("EMPLOYEE"),
                         QStringLiteral("'0001', 'นายสมชาย ใจดี', '45 ซอยลาดพร้าว 10 กรุงเทพฯ', '3100500123456', "
                                        "'3100500123', 'พนักงานบัญชี', 18500, '081-234-5678', '1', 350"));
    picture<frmPuTukHark>(QStringLiteral("PUTUKHARK"),
                          QStringLiteral("'0001', 'บริษัท ขนส่งด่วน จำกัด', '0105547', '0105547012345', "
                                         "'88 ถนนรามอินทรา แขวงคันนายาว กรุงเทพฯ', '1'"));
    picture<frmPuTukHark54>(QStringLiteral("PUTUKHARK_54"),
                            QStringLiteral("'0001', 'Nordic Design AB', '14', 'Sveavägen', 'Stockholm', 'Sweden'"));
    picture<frmdoTran>(QStringLiteral("DOTRAN"),
                       QStringLiteral("'0001', '0105536001234', 'สำนักงานบัญชี ตรงเวลา', 'อาคารศรีสุข', '501', '5', "
                                      "'1/9', '4', 'ซอยร่วมฤดี', 'เพลินจิต', 'ลุมพินี', 'ปทุมวัน', 'กรุงเทพมหานคร', "
                                      "'10330', '02-252-0000', '00000'"));
    // Each of the rates window's two tabs.
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        // Both tabs belong to one window class, so each picture needs a name of its own,
        // frmDetailPase-tab0 and frmDetailPase-tab1; under the shared window name they could not
        // be told apart. The row is stored again and a new window opened for each tab, so nothing
        // carries over from the first.
        picture<frmDetailPase>(QStringLiteral("DetailPase"),
                               QStringLiteral("'1', 5, 3, 3, 1, 10, 10, 10, 10, 'อัตราพิเศษ', 10, 10, 5, 5, 3, 2, 5, "
                                              "1, 3, 1, 3, 'ค่าอื่นๆ'"),
                               std::function<void(frmDetailPase&)>([tab](frmDetailPase& w) { w.SSTab1.setTab(tab); }),
                               {}, QStringLiteral("frmDetailPase-tab%1").arg(tab));
    }
}
