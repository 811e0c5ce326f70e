// The PP30 form filled as a real company fills it prints whole on paper:
// the company block the window takes from the profile, the filer, the
// year and amounts of the ten millions with their words, every value in
// its cell, at 7 points at least, its ink off the form's own print.

#include "VatTestSupport.h"
#include "FormOnPaper.h"
#include "RealCompany.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportFonts.h"
#include "vat/pp30data/Pp30Computation.h"
#include "vat/pp30/Pp30Print.h"
#include "vat/pp30/frmPP30.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace vattest {
namespace {

const QString kPp30Layout = QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/reportpp30.rpt");

class Pp30RealCompanyPrint : public VatFixture {
protected:
    void prepare() override
    {
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        QFile::copy(kPp30Layout, QDir(gAppPath).filePath(QStringLiteral("Report/reportpp30.rpt")));
        for (const auto& [column, value] : realcompany::companyColumns())
            gConnection->Execute(QStringLiteral("UPDATE Company SET %1 = ?").arg(column), {vb::Variant(value)});
        gConnection->Execute(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME) VALUES ('E1', ?)"),
                             {vb::Variant(realcompany::kPerson)});
    }

    // The texts the window prints of a new return of the company, the
    // filer chosen, saved and printed.
    pp30print::Pp30Texts printedReturn()
    {
        std::optional<pp30print::Pp30Texts> printed;
        frmPP30& w = forms::New<frmPP30>();
        w.printer = [&printed](const pp30print::Pp30Texts& texts) { printed = texts; };
        forms::Load(w);
        show(w);
        click(w, QStringLiteral("Add"));
        w.DcboPayPerson.setText(realcompany::kPerson);
        w.txtFieldData(pp30computation::fieldIndex(1)).setText(realcompany::kLargestAmount);
        msgs.answer(vb::vbYes);  // print
        click(w, QStringLiteral("Save"));
        EXPECT_TRUE(printed.has_value());
        return printed.value_or(pp30print::Pp30Texts{});
    }

    // The form filled from `texts`, laid out.
    static std::unique_ptr<reports::Report> form(const pp30print::Pp30Texts& texts)
    {
        auto report = reports::Report::open(kPp30Layout);
        pp30print::fillForm(*report, texts);
        report->SetDataSource(pp30print::createRecordset(texts));
        report->pageCount();
        return report;
    }

    // Every item of the return at the amount given, a surcharge or not.
    static pp30print::Pp30Texts withAmounts(pp30print::Pp30Texts texts, const QString& amount, bool surcharge)
    {
        for (int n = 1; n <= 16; ++n)
            texts[size_t(pp30computation::fieldIndex(n))] = amount;
        if (!surcharge) {
            for (int n : {13, 14})
                texts[size_t(pp30computation::fieldIndex(n))] = QStringLiteral("0.00");
        }
        return texts;
    }
};

TEST_F(Pp30RealCompanyPrint, TheCompanysReturnPrintsWholeInItsCellsAndOffTheFormsPrint)
{
    const pp30print::Pp30Texts printed = printedReturn();
    ASSERT_EQ(printed[size_t(frmPP30::BoxCompanyName)], realcompany::kName);
    ASSERT_EQ(printed[size_t(frmPP30::BoxPayer)], realcompany::kPerson);
    {
        SCOPED_TRACE("as worked out");
        auto report = form(printed);
        formonpaper::expectWholeAndClear(*report, "ภ.พ.30");
    }
    {
        // Every item at the largest amount, the surcharge lines and the
        // total in words shown.
        SCOPED_TRACE("the largest amount in every item");
        auto report = form(withAmounts(printed, realcompany::kLargestAmount, true));
        formonpaper::expectWholeAndClear(*report, "ภ.พ.30");
    }
}

// The building, the soi and the road print whole above their dots, the
// building at about the blank's fill-in size, the soi at 8 points at least
// on its short dots; the year at about the blank's fill-in size.
TEST_F(Pp30RealCompanyPrint, TheAddressPartsAndTheYearPrintWholeAndReadable)
{
    pp30print::Pp30Texts texts = printedReturn();
    texts[size_t(frmPP30::BoxYear)] = QStringLiteral("2567");
    auto report = form(texts);
    const std::vector<formonpaper::Fault> faults = formonpaper::pageFaults(*report, 0);
    const struct {
        const char* what;
        QString value;
        double leastPoints;  // drawn on paper
    } cases[] = {
        // After the form's own "อาคาร" and "ถนน", without their own.
        {"building", realcompany::kBuildingOnForm, 8.8},
        {"soi", realcompany::kSoi, 8.0},
        {"road", realcompany::kRoadOnForm, 8.8},
        {"year", QStringLiteral("2567"), 8.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const reports::DrawItem* drawn = nullptr;
        for (const reports::DrawItem& item : report->page(0).items) {
            if (item.value && item.text == c.value)
                drawn = &item;
        }
        ASSERT_NE(drawn, nullptr);
        EXPECT_GE(reports::ReportFonts::drawnSize(drawn->font), c.leastPoints);
        for (const formonpaper::Fault& f : faults)
            EXPECT_NE(f.value, c.value) << f.what.toStdString();
    }
}

}  // namespace
}  // namespace vattest
