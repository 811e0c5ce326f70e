// The certificate and the returns that list it print a row's paid amount,
// its tax withheld and a fund's amount with no sign: the window refuses a
// negative one where it is typed (the box keeps the amount it held) and at
// Save (nothing is stored), each time naming the row or the fund.

#include "CertificateTestSupport.h"

#include "withholding/certificates/CertificateRows.h"

#include <QApplication>

using namespace certtest;

namespace {

struct CertificateNegativeAmount : EngineCertificateFixture {};

// The refusal of `typed` in the box named `name`.
QString certificateRefusalOf(const char* name, const char* typed)
{
    return QStringLiteral("%1 \"%2\" เป็นจำนวนติดลบ กรุณาใส่ตัวเลขตั้งแต่ 0 ขึ้นไป")
        .arg(QString::fromUtf8(name), QString::fromUtf8(typed));
}

}  // namespace

TEST_P(CertificateNegativeAmount, IsRefusedWhereTypedAndAtSaveNamingItsRow)
{
    using enum AmountBox;
    const std::vector<AmountCase> cases = {
        {"a negative salary", Amount, 1, "-1000",
         "จำนวนเงินที่จ่ายของรายการ \"1. เงินเดือน ค่าจ้าง เบี้ยเลี้ยง โบนัส ฯลฯ ตามมาตรา 40(1)\"", "10,000.00", 1},
        {"a payment between -1 and 0 on the second tab", Amount, 13, "-0.50",
         "จำนวนเงินที่จ่ายของรายการ \"- ค่าจ้างทำของ\"", "0.00", 2},
        {"a negative amount with separators", Amount, 2, "-1,500.25",
         "จำนวนเงินที่จ่ายของรายการ \"2. ค่าธรรมเนียม ค่านายหน้า ฯลฯ ตามมาตรา 40(2)\"", "0.00", 1},
        {"a negative tax typed by hand", Tax, 19, "-55.5",
         "ภาษีที่หักของรายการ \"6. อื่นๆ (ระบุ)\"", "0.00", 2},
        {"a tax between -1 and 0", Tax, 1, " -0.01",
         "ภาษีที่หักของรายการ \"1. เงินเดือน ค่าจ้าง เบี้ยเลี้ยง โบนัส ฯลฯ ตามมาตรา 40(1)\"", "300.00", 1},
        {"a negative provident fund", Fund, 0, "-750", "จำนวนเงินกองทุนสำรองเลี้ยงชีพ", "0.00",
         certificate::kFundsTab},
        {"zero with a sign is taken", Tax, 2, "-0.00", nullptr, "0.00", -1},
    };
    expectAmountCases(cases, certificateRefusalOf);
}

INSTANTIATE_TEST_SUITE_P(Engines, CertificateNegativeAmount, bothEngines(), engineCaseName);
