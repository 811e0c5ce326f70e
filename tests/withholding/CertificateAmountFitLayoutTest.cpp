// The certificate's amount boxes against the form: the widest amount each
// box takes prints whole, at 7 points at least as drawn, inside its box; one digit
// more is refused by the same measure; a real business's amounts fit.

#include "core/values/Money.h"
#include "DrawnText.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"
#include "platform/reports/TextMetrics.h"
#include "withholding/certificates/CertificateAmountFit.h"
#include "withholding/certificates/CertificateRows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kCertificateLayout = QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/ReportNaTiJai911.rpt");

// "9…9.99" with `digits` whole digits.
Money ninesOf(int digits)
{
    return *Money::tryParse(QString(digits, QLatin1Char('9')) + QStringLiteral(".99"));
}

// The form with `amount` in `field` alone: a text set by name, or a column.
std::unique_ptr<reports::Report> certificateWith(const QString& field, const Money& amount)
{
    auto form = reports::Report::open(kCertificateLayout);
    if (form->layout().find(field) && field.startsWith(QLatin1String("txt"))) {
        form->SetText(field, amount.format());
        auto data = std::make_shared<reports::MemoryData>(QStringList{QStringLiteral("unused")});
        data->addRow({vb::Variant(QString())});
        form->SetDataSource(data);
        return form;
    }
    auto data = std::make_shared<reports::MemoryData>(QStringList{field});
    data->addRow({vb::Variant(amount.toDouble())});
    form->SetDataSource(data);
    return form;
}

}  // namespace

TEST(CertificateAmountFitLayout, TheWidestAmountEachBoxTakesPrintsWholeAtEightPointsInsideIt)
{
    struct Case {
        QString field;
        int leastDigits;  // the whole digits the box takes at least
    };
    std::vector<Case> cases;
    for (const IncomeRow& row : certificate::IncomeRows()) {
        cases.push_back({certificate::PaidAmountField(row.k), 11});
        cases.push_back({certificate::WithheldTaxField(row.k), 11});
    }
    cases.push_back({certificate::FundAmountField(certificate::PspAmountBox), 6});
    cases.push_back({certificate::FundAmountField(certificate::SlcAmountBox), 6});
    cases.push_back({certificate::kTotalAmountField, 11});
    cases.push_back({certificate::kTotalTaxField, 11});

    const certificate::AmountFits fits = [form = std::shared_ptr<const reports::Report>(
                                              reports::Report::open(kCertificateLayout))](
                                              const QString& field, const Money& amount) {
        return form->printsWhole(field, amount.format());
    };
    const auto taken = [&](const QString& field, int digits) {
        return certificate::OversizedAmountRefusal(fits, field, QStringLiteral("box"), ninesOf(digits).format())
            .isEmpty();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        // Money holds fourteen whole digits.
        int widest = 0;
        while (widest < 14 && taken(c.field, widest + 1))
            ++widest;
        EXPECT_GE(widest, c.leastDigits) << "a real business's amount is taken";
        ASSERT_LT(widest, 14) << "an amount the box cannot hold is refused";

        auto form = certificateWith(c.field, ninesOf(widest));
        const QString text = ninesOf(widest).format();
        // A row's or a total's baht and satang stand in their two cells.
        if (form->layout().object(*form->layout().find(c.field)).centsWidth > 0) {
            drawntext::expectDrawnWholeOnce(*form, text.chopped(3));
            drawntext::expectDrawnWholeOnce(*form, text.right(2));
        } else {
            drawntext::expectDrawnWholeOnce(*form, text);
        }
    }
}

// The amounts of the fault as found: a paid amount and its tax at 3 %.
// An amount is whole while it is not shrunk below the form's 7 points as drawn.
TEST(CertificateAmountFitLayout, AnAmountIsWholeDownToTheFormsSmallestSize)
{
    const auto form = reports::Report::open(kCertificateLayout);
    ASSERT_EQ(form->layout().smallestSize, 7);
    const std::optional<reports::ObjectRef> ref = form->layout().find(QStringLiteral("psp_amount"));
    ASSERT_TRUE(ref);
    const reports::ReportObject& fund = form->layout().object(*ref);
    for (int digits = 1; digits <= 14; ++digits) {
        SCOPED_TRACE(digits);
        const QString text = ninesOf(digits).format();
        reports::FontSetting least = fund.font;
        least.size = std::min(form->layout().valueFont(fund).size, *form->layout().smallestFor(fund.font));
        EXPECT_EQ(form->printsWhole(QStringLiteral("psp_amount"), text),
                  reports::TextMetrics::width(least, text) <= fund.rect.width());
    }
}
