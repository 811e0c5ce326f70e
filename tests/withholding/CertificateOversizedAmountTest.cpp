// The certificate prints each amount in a box of the form no smaller than
// 7 points as drawn: the window refuses an amount that its box cannot hold where it
// is typed (the box keeps the amount it held) and at Save (nothing is
// stored), each time naming the box; amounts of a real business are taken.

#include "CertificateTestSupport.h"
#include "ShownLine.h"

#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "withholding/certificates/CertificateAmountFit.h"
#include "withholding/certificates/CertificateRows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStyle>

using namespace certtest;

namespace {

struct CertificateOversizedAmount : EngineCertificateFixture {
    void setUpOn(TestEngine engine) override
    {
        EngineCertificateFixture::setUpOn(engine);
        // The shipped form in the program folder the window measures by.
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        QFile::copy(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/ReportNaTiJai911.rpt"),
                    QDir(gAppPath).filePath(QStringLiteral("Report/ReportNaTiJai911.rpt")));
    }
};


QString oversizedRefusalOf(const char* name, const char* typed)
{
    return QStringLiteral("%1 \"%2\" มากเกินกว่าที่ช่องของหนังสือรับรองแสดงและพิมพ์ได้ กรุณาตรวจสอบจำนวนเงิน")
        .arg(QString::fromUtf8(name), QString::fromUtf8(typed));
}

}  // namespace

TEST_P(CertificateOversizedAmount, IsRefusedWhereTypedAndAtSaveNamingItsBox)
{
    using enum AmountBox;
    const std::vector<AmountCase> cases = {
        {"a paid amount wider than its column", Amount, 1, "99,999,999,999,999.00",
         "จำนวนเงินที่จ่ายของรายการ \"1. เงินเดือน ค่าจ้าง เบี้ยเลี้ยง โบนัส ฯลฯ ตามมาตรา 40(1)\"", "10,000.00", 1},
        {"a section-5 amount above the largest", Amount, 13, "100000000000",
         "จำนวนเงินที่จ่ายของรายการ \"- ค่าจ้างทำของ\"", "0.00", 2},
        {"a tax wider than its column", Tax, 19, "99,999,999,999,999.00",
         "ภาษีที่หักของรายการ \"6. อื่นๆ (ระบุ)\"", "0.00", 2},
        {"a provident fund wider than its short blank", Fund, 0, "9,999,999,999.00",
         "จำนวนเงินกองทุนสำรองเลี้ยงชีพ", "0.00", certificate::kFundsTab},
        {"ten thousand million is taken", Amount, 1, "9,999,999,999.99", nullptr, "9,999,999,999.99", -1},
        {"the largest amount is taken", Amount, 1, "99,999,999,999.99", nullptr, "99,999,999,999.99", -1},
        {"a fund of a million is taken", Fund, 0, "1,000,000.00", nullptr, "1,000,000.00", -1},
    };
    expectAmountCases(cases, oversizedRefusalOf, false);
}

// Rows that each fit their column, whose sum the total's box cannot hold.
TEST_P(CertificateOversizedAmount, ATotalItsBoxCannotHoldIsRefusedAtSave)
{
    frmBiNaTiJai5& w = window();
    click(w, QStringLiteral("Add"));
    fillNew(w, QStringLiteral("90,000,000,000.00"));
    for (int k : {2, 3, 4, 19})
        w.txtFieldData(certificate::Row(k).amountBox).setText(QStringLiteral("90,000,000,000.00"));
    w.SSTab1.setTab(1);
    click(w, QStringLiteral("Save"));
    ASSERT_GE(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.shown().front().prompt.startsWith(QStringLiteral("รวมเงินที่จ่าย \"")))
        << msgs.shown().front().prompt.toStdString();
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 0);
}


// The largest amount the window takes shows whole in its amount, tax,
// total and fund boxes: no leading digit is hidden.
TEST_P(CertificateOversizedAmount, TheLargestAmountTakenShowsWholeInTheWindowsBoxes)
{
    frmBiNaTiJai5& w = window();
    const QString largest = certificate::LargestAmount().format();
    EXPECT_EQ(largest, QStringLiteral("99,999,999,999.99"));
    // The totals in the look they take for it.
    click(w, QStringLiteral("Add"));
    w.txtFieldData(certificate::Row(1).amountBox).setText(largest);
    w.txtHarkWi(1).setText(largest);
    w.CalcCertificateTotals();
    ASSERT_EQ(w.txtLevelData(frmBiNaTiJai5::AmountTotalBox).Text(), largest);
    struct Case {
        const char* what;
        forms::TextBox& box;
    } cases[] = {
        {"a paid amount", w.txtFieldData(certificate::Row(1).amountBox)},
        {"a tax", w.txtHarkWi(1)},
        {"a section-5 tax", w.txtHarkWi(13)},
        {"the paid total", w.txtLevelData(frmBiNaTiJai5::AmountTotalBox)},
        {"the tax total", w.txtLevelData(frmBiNaTiJai5::TaxTotalBox)},
        {"the social-security fund", w.txtFieldData(certificate::PspAmountBox)},
        {"the provident fund", w.txtFieldData(certificate::SlcAmountBox)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* line = shownline::lineEditOf(c.box);
        ASSERT_NE(line, nullptr);
        // Within the frame and the line's own margins on either side.
        const int room = line->contentsRect().width() - 2 * line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
                         - 4 - line->textMargins().left() - line->textMargins().right();
        EXPECT_LE(line->fontMetrics().horizontalAdvance(largest), room);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CertificateOversizedAmount, bothEngines(), engineCaseName);
