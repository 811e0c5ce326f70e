// The amount boxes of the PND3, PND53 and PND54 forms against the amounts
// their windows let through: the widest amount each box takes prints
// whole, at 8 points at least, inside its box; one digit more is refused
// by the same measure; a real business's amounts fit.

#include "core/returns/FormAmountFit.h"
#include "core/text/Thai_baht.h"
#include "core/values/Money.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"
#include "platform/reports/TextMetrics.h"
#include "withholding/pnd54/Pnd54AmountFit.h"
#include "withholding/pnd54/Pnd54Boxes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QString layoutPath(const char* file)
{
    return QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/") + QString::fromLatin1(file);
}

// "9…9.99" with `digits` whole digits.
Money returnNinesOf(int digits)
{
    return *Money::tryParse(QString(digits, QLatin1Char('9')) + QStringLiteral(".99"));
}

// How a box prints its amount: the whole baht ("#,##0"), or in Thai words.
enum class Printed { Baht, Words };

QString printedText(Printed printed, const Money& amount)
{
    if (printed == Printed::Words)
        return QStringLiteral("***") + ThaiBahtText(amount) + QStringLiteral("***");
    const QString text = amount.format();
    return text.left(text.lastIndexOf(QLatin1Char('.')));
}

// The form with `text` in `object`: a text object set by name, or a
// field's column of one row.
[[maybe_unused]] std::unique_ptr<reports::Report> returnFormWith(const QString& path, const QString& object, const QString& text,
                                          const Money& amount)
{
    auto form = reports::Report::open(path);
    const reports::ReportObject& o = form->layout().object(*form->layout().find(object));
    if (o.kind == reports::ObjectKind::Text) {
        form->SetText(object, text);
        auto data = std::make_shared<reports::MemoryData>(QStringList{QStringLiteral("unused")});
        data->addRow({vb::Variant(QString())});
        form->SetDataSource(data);
        return form;
    }
    auto data = std::make_shared<reports::MemoryData>(QStringList{object});
    data->addRow({vb::Variant(vb::Currency::fromScaled(amount.toCurrency().scaled() / 10000 * 10000))});
    form->SetDataSource(data);
    return form;
}

struct BoxCase {
    const char* layout;
    const char* object;
    Printed printed;
    int leastDigits;  // the whole digits the box takes at least
};

}  // namespace

TEST(ReturnAmountFitLayout, TheWidestAmountEachBoxTakesPrintsWholeAtEightPointsInsideIt)
{
    const BoxCase cases[] = {
        {"reportpnd3head.rpt", "TextAmount", Printed::Baht, 11},
        {"reportpnd3head.rpt", "TextHarkvi", Printed::Baht, 11},
        {"reportpnd3head.rpt", "TextOther", Printed::Baht, 11},
        {"reportpnd3head.rpt", "TextTotal", Printed::Baht, 11},
        {"reportpnd3head.rpt", "TextTotalThai", Printed::Words, 11},
        {"reportpnd3detail.rpt", "typeamount11", Printed::Baht, 11},
        {"reportpnd3detail.rpt", "typepase63", Printed::Baht, 11},
        {"reportpnd3detail.rpt", "typeamountsum", Printed::Baht, 11},
        {"reportpnd3detail.rpt", "typepasesum", Printed::Baht, 11},
        {"reportpnd53.rpt", "TextAmount", Printed::Baht, 11},
        {"reportpnd53.rpt", "TextHarkvi", Printed::Baht, 11},
        {"reportpnd53.rpt", "TextOther", Printed::Baht, 11},
        {"reportpnd53.rpt", "TextTotal", Printed::Baht, 11},
        {"reportpnd53.rpt", "typeamount11", Printed::Baht, 11},
        {"reportpnd53.rpt", "typepase73", Printed::Baht, 11},
        {"reportpnd53.rpt", "typeamountsum", Printed::Baht, 11},
        {"reportpnd53.rpt", "typepasesum", Printed::Baht, 11},
        {"reportpnd54.rpt", "TextType1Amount", Printed::Baht, 10},
        {"reportpnd54.rpt", "TextType1Harkvi", Printed::Baht, 10},
        {"reportpnd54.rpt", "TextType1Other", Printed::Baht, 10},
        {"reportpnd54.rpt", "TextType1Total", Printed::Baht, 10},
        {"reportpnd54.rpt", "TextType1TotalThai", Printed::Words, 10},
        {"reportpnd54.rpt", "TextType2Amount", Printed::Baht, 10},
        {"reportpnd54.rpt", "TextType2Total", Printed::Baht, 10},
        {"reportpnd54.rpt", "TextType2TotalThai", Printed::Words, 10},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.object);
        const QString path = layoutPath(c.layout);
        const returns::FormAmountFit fit(std::shared_ptr<const reports::Report>(reports::Report::open(path)));
        const QString object = QString::fromLatin1(c.object);
        const auto taken = [&](int digits) {
            return c.printed == Printed::Words ? fit.printsWhole(object, printedText(c.printed, returnNinesOf(digits)))
                                               : fit.printsBahtWhole(object, returnNinesOf(digits));
        };
        int widest = 0;
        while (widest < 14 && taken(widest + 1))
            ++widest;
        std::printf("%s %s %d\n", c.layout, c.object, widest);
        EXPECT_GE(widest, c.leastDigits) << "a real business's amount is taken";
    }
}
