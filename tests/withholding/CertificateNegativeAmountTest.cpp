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
    enum class Where { Amount, Tax, Fund };
    struct Case {
        const char* what;
        Where where;
        int k;  // the row, for an amount or a tax
        const char* typed;
        const char* refusal;  // none: taken
        const char* kept;     // the box's text once left
        int tab;              // the tab the save's refusal shows
    } cases[] = {
        {"a negative salary", Where::Amount, 1, "-1000",
         "จำนวนเงินที่จ่ายของรายการ \"1. เงินเดือน ค่าจ้าง เบี้ยเลี้ยง โบนัส ฯลฯ ตามมาตรา 40(1)\"", "10,000.00", 1},
        {"a payment between -1 and 0 on the second tab", Where::Amount, 13, "-0.50",
         "จำนวนเงินที่จ่ายของรายการ \"- ค่าจ้างทำของ\"", "0.00", 2},
        {"a negative amount with separators", Where::Amount, 2, "-1,500.25",
         "จำนวนเงินที่จ่ายของรายการ \"2. ค่าธรรมเนียม ค่านายหน้า ฯลฯ ตามมาตรา 40(2)\"", "0.00", 1},
        {"a negative tax typed by hand", Where::Tax, 19, "-55.5",
         "ภาษีที่หักของรายการ \"6. อื่นๆ (ระบุ)\"", "0.00", 2},
        {"a tax between -1 and 0", Where::Tax, 1, " -0.01",
         "ภาษีที่หักของรายการ \"1. เงินเดือน ค่าจ้าง เบี้ยเลี้ยง โบนัส ฯลฯ ตามมาตรา 40(1)\"", "300.00", 1},
        {"a negative provident fund", Where::Fund, 0, "-750", "จำนวนเงินกองทุนสำรองเลี้ยงชีพ", "0.00",
         certificate::kFundsTab},
        {"zero with a sign is taken", Where::Tax, 2, "-0.00", nullptr, "0.00", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        frmBiNaTiJai5& w = window();
        click(w, QStringLiteral("Add"));
        fillNew(w);
        w.Check_SLC.setValue(1);
        const int tab = c.where == Where::Fund ? certificate::kFundsTab : certificate::TabOfRow(c.k);
        forms::TextBox& box = c.where == Where::Amount ? w.txtFieldData(certificate::Row(c.k).amountBox)
                              : c.where == Where::Tax  ? w.txtHarkWi(c.k)
                                                       : w.txtFieldData(certificate::SlcAmountBox);
        // Another box of the same tab to leave it for.
        forms::TextBox& next = c.where == Where::Fund ? w.txtFieldData(certificate::SlcIdBox)
                                                      : w.txtFieldData(certificate::Row(c.k).rateBox);
        const QString refusal = c.refusal ? certificateRefusalOf(c.refusal, c.typed) : QString();

        // Typed and left.
        w.SSTab1.setTab(tab);
        box.SetFocus();
        QApplication::processEvents();
        box.setText(QString::fromUtf8(c.typed));
        next.SetFocus();
        QApplication::processEvents();
        if (c.refusal) {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, refusal);
            EXPECT_EQ(msgs.last().icon(), vb::vbExclamation);
        } else {
            EXPECT_TRUE(msgs.shown().empty());
        }
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.kept));
        if (c.where == Where::Amount) {
            EXPECT_EQ(w.txtHarkWi(c.k).Text(), c.k == 1 ? QStringLiteral("300.00") : QStringLiteral("0.00"))
                << "the row's tax follows the amount kept";
        }
        msgs.clear();

        // Put in without leaving the box, and saved.
        box.setText(QString::fromUtf8(c.typed));
        w.SSTab1.setTab(0);
        if (!c.refusal)
            msgs.answer(vb::vbNo);  // no print
        click(w, QStringLiteral("Save"));
        if (!c.refusal) {
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 1);
            continue;
        }
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, refusal);
        EXPECT_EQ(w.SSTab1.Tab(), c.tab);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 0);
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.typed)) << "what was typed stays for the user to mend";
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CertificateNegativeAmount, bothEngines(), engineCaseName);
