// The certificate a real company prints: the company as the withholder
// (its Company row, as Add takes it), a person as the payee (picked by
// name), amounts in the ten millions, both funds and every detail filled,
// saved and printed through the window. Every value prints whole, at 7
// points or more, off the form's own print; the address keeps its postcode
// and telephone; the row values stand on their dotted lines at the blank's
// fill-in size, and the baht keep clear of the satang cell.

#include "CertificateTestSupport.h"
#include "FormOnPaper.h"
#include "InkOfValues.h"
#include "RealCompany.h"

#include "core/data/CompanyRow.h"
#include "core/globals/sysGlobal.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportFonts.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/certificatewindows/frmPrintNaTiJai.h"

#include <QDir>

using namespace certtest;
using inkofvalues::drawnOnce;
using inkofvalues::inkBox;

namespace {

// The blank's dividers of the baht and satang cells, mm from the paper's
// corner: the amount paid's and the tax's.
constexpr double kPaidSatangDivider = 167.65;
constexpr double kTaxSatangDivider = 192.82;

struct CertificateOnPaper : CertificateFixture {
    void setUpOn(TestEngine engine) override
    {
        CertificateFixture::setUpOn(engine);
        m_appPath = gAppPath;
        gAppPath = QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir"));
        for (const auto& [column, value] : realcompany::companyColumns())
            run(QStringLiteral("UPDATE Company SET %1 = ?").arg(column), {value});
        run(QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, "
                           "PUTUKHARK_ADDRESS, IS_COMPANY) VALUES ('0009', ?, '', ?, ?, '0')"),
            {realcompany::kPerson, realcompany::kPersonId, realcompany::streetAddress()});
        QStringList columns{QStringLiteral("DOTRAN_CODE")};
        std::vector<vb::Variant> values{vb::Variant(QStringLiteral("A9"))};
        for (const auto& [column, value] : realcompany::agentColumns()) {
            columns << column;
            values.emplace_back(value);
        }
        run(QStringLiteral("INSERT INTO DOTRAN (%1) VALUES (?%2)")
                .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size() - 1)),
            values);
    }
    void TearDown() override
    {
        gAppPath = m_appPath;
        CertificateFixture::TearDown();
    }

    // The real company's certificate in `copies` copies, added, filled,
    // saved and printed through the window: the print window's report.
    // `agent`: the agent picked by name to file for the company.
    reports::Report& printed(int copies = 1, const QString& agent = {})
    {
        run(QStringLiteral("UPDATE Company SET BiNaTiJai_Num = ?"), {QString::number(copies)});
        frmBiNaTiJai5& w = window();
        click(w, QStringLiteral("Add"));
        if (!agent.isEmpty())
            w.DataCombo1.setText(agent);
        w.DataCombo2.setText(realcompany::kPerson);
        w.txtFieldData(certificate::OrderBox).setText(QStringLiteral("125"));
        w.txtFieldData(certificate::CreateDateBox).setText(QStringLiteral("15/11/2567"));
        const auto row = [&w](int k, const QString& amount, const QString& tax) {
            w.txtFieldData(certificate::Row(k).amountBox).setText(amount);
            w.txtHarkWi(k).setText(tax);
        };
        row(1, realcompany::kLargestAmount, realcompany::kAmounts[1]);
        row(2, realcompany::kAmounts[1], realcompany::kAmounts[3]);
        row(8, realcompany::kAmounts[2], realcompany::kAmounts[3]);
        w.txtFieldData(certificate::OtherRateDetailBox).setText(QStringLiteral("12.5"));
        row(13, realcompany::kAmounts[2], realcompany::kAmounts[3]);
        row(19, realcompany::kAmounts[3], QStringLiteral("1,370.34"));
        w.txtFieldData(certificate::OtherIncomeDetailBox).setText(QStringLiteral("ค่าบริการออกแบบบรรจุภัณฑ์"));
        w.Option11.setValue(true);
        w.txtFieldData(certificate::PayType4DetailBox).setText(QStringLiteral("ตามสัญญาจ้าง"));
        w.Check_PSP.setValue(1);
        w.txtFieldData(certificate::PspIdBox).setText(realcompany::kPersonId);
        w.txtFieldData(certificate::PspAmountBox).setText(realcompany::kAmounts[3]);
        w.Check_SLC.setValue(1);
        w.txtFieldData(certificate::SlcIdBox).setText(QStringLiteral("0123/2545"));
        w.txtFieldData(certificate::SlcAmountBox).setText(realcompany::kAmounts[3]);
        msgs.answer(vb::vbYes);  // print it
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << msgs.last().prompt.toStdString();
        return forms::Default<frmPrintNaTiJai>().Report();
    }

private:
    QString m_appPath;
};

// The texts drawn on the first page in the box of the layout's object
// `name`: the lines it is set on, top to bottom.
std::vector<reports::DrawItem> drawnIn(reports::Report& report, const QString& name)
{
    const reports::Layout& layout = report.layout();
    const std::optional<reports::ObjectRef> ref = layout.find(name);
    if (!ref)
        return {};
    const QMarginsF margins = layout.page.margins();
    const QRectF box = layout.object(*ref).rect.translated(margins.left(), margins.top()).adjusted(-0.01, -0.01, 0.01, 0.01);
    std::vector<reports::DrawItem> found;
    for (const reports::DrawItem& item : report.page(0).items) {
        if (item.kind == reports::DrawKind::Text && item.value && box.contains(item.rect))
            found.push_back(item);
    }
    return found;
}

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

}  // namespace

TEST_F(CertificateOnPaper, EveryValueOfARealCompanyPrintsWholeOffTheFormsPrint)
{
    reports::Report& report = printed(3);
    ASSERT_EQ(report.pageCount(), 3);
    formonpaper::expectWholeAndClear(report, "ReportNaTiJai911.rpt");
    EXPECT_TRUE(drawnOnce(report, 0, realcompany::kLargestAmount.chopped(3))) << "the largest amount prints";
    EXPECT_TRUE(drawnOnce(report, 0, realcompany::kPerson)) << "the payee prints";
}

// The withholder's address as the company keeps it runs on to its postcode
// and telephone, one line on the form's one dotted line: whole, at 7 points
// or more, its marks below the letters above the dots.
TEST_F(CertificateOnPaper, TheWithholdersAddressKeepsItsPostcodeAndTelephoneOnItsDots)
{
    reports::Report& report = printed();
    const QString address = joinCompanyAddress(*CompanyRow::read(), CompanyAddressJoin::Certificate);
    ASSERT_TRUE(address.endsWith(QStringLiteral("10120 โทร 02-123-4567 ต่อ 1234")));
    const std::optional<reports::DrawItem> item = drawnOnce(report, 0, address);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->clip);
    EXPECT_FALSE(item->cut);
    EXPECT_GE(reports::ReportFonts::drawnSize(item->font), 7 - 0.01);
    // Above the address's dotted line (47.96 mm from the top, 0.2 mm thick).
    EXPECT_LT(inkBox(report, 0, *item).bottom(), 47.96 - 0.1);
}

// Each value stands on its dotted line: its ink, marks below the letters
// too, ends above the dots and no more than a line's gap over them.
TEST_F(CertificateOnPaper, ValuesStandAboveTheirDots)
{
    reports::Report& report = printed();
    const QStringList values = {
        realcompany::kName,
        joinCompanyAddress(*CompanyRow::read(), CompanyAddressJoin::Certificate),
        realcompany::kPerson,
        realcompany::streetAddress(),
        QStringLiteral("15/11/67"),             // the rows' dates
        realcompany::kLargestAmount.chopped(3),  // row 1: its baht
        QStringLiteral("90"),                    // and satang
        QStringLiteral("1,234,567"),             // its tax, row 2's amount
        QStringLiteral("987,654"),               // rows 8 and 13
        QStringLiteral("45,678"),                // rows' taxes
        QStringLiteral("45,678.12"),             // the funds
        QStringLiteral("1,370"),
        QStringLiteral("ค่าบริการออกแบบบรรจุภัณฑ์"),
        QStringLiteral("12.5"),
        QStringLiteral("ตามสัญญาจ้าง"),
        QStringLiteral("15"),  // the day of issue
        QStringLiteral("พฤศจิกายน"),
        QStringLiteral("2567"),
    };
    std::vector<reports::DrawItem> dots;
    for (const reports::DrawItem& item : report.page(0).items) {
        if (item.kind == reports::DrawKind::Line && item.pen.style == reports::LineStyle::Dot && item.line.dy() == 0)
            dots.push_back(item);
    }
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        const std::vector<reports::DrawItem> items = inkofvalues::drawn(report, 0, value);
        ASSERT_FALSE(items.empty());
        for (const reports::DrawItem& item : items) {
            const QRectF ink = inkBox(report, 0, item);
            // The dots under the ink: the first line below its top.
            std::optional<double> under;
            for (const reports::DrawItem& d : dots) {
                const double y = d.line.y1();
                const bool across = std::min(d.line.x1(), d.line.x2()) < ink.right()
                                    && std::max(d.line.x1(), d.line.x2()) > ink.left();
                if (across && y > ink.top() && (!under || y < *under))
                    under = y;
            }
            ASSERT_TRUE(under) << "at " << item.rect.x() << "," << item.rect.y();
            EXPECT_LT(ink.bottom(), *under - 0.1) << "above the dots at " << *under;
            EXPECT_GT(ink.bottom(), *under - 1.5) << "standing on the dots at " << *under;
        }
    }
}

// Amounts and dates are drawn at the blank's fill-in size, about 9 points;
// the baht end before the satang divider and the satang stand after it.
TEST_F(CertificateOnPaper, AmountsAndDatesAreDrawnAtTheFillInSizeWithTheBahtClearOfTheSatangCell)
{
    reports::Report& report = printed();
    for (const QString& value : {QStringLiteral("15/11/67"), realcompany::kLargestAmount.chopped(3),
                                 QStringLiteral("1,234,567"), QStringLiteral("987,654")}) {
        SCOPED_TRACE(value.toStdString());
        const std::vector<reports::DrawItem> items = inkofvalues::drawn(report, 0, value);
        ASSERT_FALSE(items.empty());
        for (const reports::DrawItem& item : items)
            EXPECT_GE(reports::ReportFonts::drawnSize(item.font), 8.9);
    }
    struct Case {
        const char* what;
        QString baht;
        QString satang;
        double divider;
    };
    const Case cases[] = {
        {"row 1, paid", realcompany::kLargestAmount.chopped(3), QStringLiteral("90"), kPaidSatangDivider},
        {"row 1, tax", QStringLiteral("1,234,567"), QStringLiteral("89"), kTaxSatangDivider},
        {"row 19, tax", QStringLiteral("1,370"), QStringLiteral("34"), kTaxSatangDivider},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The baht of the column: the one ending nearest before its divider.
        std::optional<QRectF> found;
        for (const reports::DrawItem& item : inkofvalues::drawn(report, 0, c.baht)) {
            const QRectF ink = inkBox(report, 0, item);
            if (ink.right() < c.divider && (!found || ink.right() > found->right()))
                found = ink;
        }
        ASSERT_TRUE(found);
        const QRectF bahtInk = *found;
        EXPECT_LT(bahtInk.right(), c.divider - 0.5);
        EXPECT_GT(bahtInk.right(), c.divider - 2) << "the baht end at the satang cell";
        bool satangInItsCell = false;
        for (const reports::DrawItem& item : inkofvalues::drawn(report, 0, c.satang)) {
            const QRectF ink = inkBox(report, 0, item);
            satangInItsCell |= std::abs(ink.center().y() - bahtInk.center().y()) < 1 && ink.left() > c.divider + 0.3
                               && ink.right() < c.divider + 5;
        }
        EXPECT_TRUE(satangInItsCell);
    }
}

// An agent files for the company with the real company's values, its
// building an office tower's: its name, its tax id and its address (the
// parts up to the postcode, joined as the window joins them) print whole in
// their boxes, at 7 points or more and 60 % of their width or wider, off
// the form's print.
TEST_F(CertificateOnPaper, AnAgentWithTheRealCompanysValuesPrintsWhole)
{
    reports::Report& report = printed(1, realcompany::kName);
    formonpaper::expectWholeAndClear(report, "ReportNaTiJai911.rpt");
    QString address;
    for (const QString& part : realcompany::kAgentAddressParts.first(11))
        address += QLatin1Char(' ') + part;
    const struct {
        const char* object;
        QString value;
    } cases[] = {
        {"dotran_name", realcompany::kName},
        {"dotran_vatid", realcompany::kTaxId},
        {"dotran_address", address},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        const std::vector<reports::DrawItem> lines = drawnIn(report, QString::fromLatin1(c.object));
        ASSERT_FALSE(lines.empty());
        QString drawn;
        for (const reports::DrawItem& line : lines) {
            EXPECT_FALSE(line.clip || line.cut) << line.text.toStdString();
            EXPECT_GE(reports::ReportFonts::drawnSize(line.font), 7 - 0.01) << line.text.toStdString();
            EXPECT_GE(line.stretch, 0.6 - 0.005) << line.text.toStdString();
            drawn += line.text;
        }
        EXPECT_EQ(withoutBlanks(drawn), withoutBlanks(c.value));
    }
}
