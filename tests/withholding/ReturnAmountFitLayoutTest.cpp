// The amount boxes of the PND3, PND53 and PND54 forms against the amounts
// their windows let through: the largest amount the windows take prints
// whole in each box, at 7 points at least as drawn, inside it (the forms' boxes
// hold more than the windows' boxes show; the PND54's, a digit a cell, hold
// what they are given), and so does a sum of a page of certificates each at
// the largest.

#include "core/returns/AttachmentPageRecordset.h"
#include "DrawnText.h"
#include "core/returns/FormAmountFit.h"
#include "core/text/Thai_baht.h"
#include "core/values/Money.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"
#include "platform/reports/TextMetrics.h"
#include "withholding/pnd54data/Pnd54AmountFit.h"
#include "withholding/returns/CertificateReturnAmountFit.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QString layoutPath(const char* file)
{
    return QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/") + QString::fromLatin1(file);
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

// The form with `text` in `object`: a text object or a char box set by
// name, or a field's column of one row.
std::unique_ptr<reports::Report> returnFormWith(const QString& path, const QString& object, const QString& text,
                                                const Money& amount)
{
    auto form = reports::Report::open(path);
    const reports::ReportObject& o = form->layout().object(*form->layout().find(object));
    if (o.kind == reports::ObjectKind::Text || o.kind == reports::ObjectKind::CharBox) {
        form->SetText(object, text);
        auto data = std::make_shared<reports::MemoryData>(QStringList{QStringLiteral("unused")});
        data->addRow({vb::Variant(QString())});
        form->SetDataSource(data);
        return form;
    }
    auto data = std::make_shared<reports::MemoryData>(QStringList{object});
    data->addRow({returns::splitMoney(amount.format()).baht});
    form->SetDataSource(data);
    return form;
}

struct BoxCase {
    const char* layout;
    const char* object;
    Printed printed;
    Money largest;  // the largest amount the box is given
};

// The sum of `lines` certificate lines at the largest: a full PND3 page
// has six payees of three lines, a PND53 page seven.
Money largestTimes(int lines)
{
    Money sum;
    for (int i = 0; i < lines; ++i)
        sum += certreturn::LargestAmount();
    return sum;
}

}  // namespace

TEST(ReturnAmountFitLayout, TheLargestAmountEachBoxIsGivenPrintsWholeAtEightPointsInsideIt)
{
    const Money cover = certreturn::LargestAmount();
    const Money pnd54 = pnd54::LargestAmount();
    const BoxCase cases[] = {
        {"reportpnd3head.rpt", "TextAmount", Printed::Baht, cover},
        {"reportpnd3head.rpt", "TextHarkvi", Printed::Baht, cover},
        {"reportpnd3head.rpt", "TextOther", Printed::Baht, cover},
        {"reportpnd3head.rpt", "TextTotal", Printed::Baht, cover},
        {"reportpnd3head.rpt", "TextTotalThai", Printed::Words, cover},
        {"reportpnd3detail.rpt", "typeamount11", Printed::Baht, cover},
        {"reportpnd3detail.rpt", "typepase63", Printed::Baht, cover},
        {"reportpnd3detail.rpt", "typeamountsum", Printed::Baht, largestTimes(18)},
        {"reportpnd3detail.rpt", "typepasesum", Printed::Baht, largestTimes(18)},
        {"reportpnd53.rpt", "TextAmount", Printed::Baht, cover},
        {"reportpnd53.rpt", "TextHarkvi", Printed::Baht, cover},
        {"reportpnd53.rpt", "TextOther", Printed::Baht, cover},
        {"reportpnd53.rpt", "TextTotal", Printed::Baht, cover},
        {"reportpnd53.rpt", "typeamount11", Printed::Baht, cover},
        {"reportpnd53.rpt", "typepase73", Printed::Baht, cover},
        {"reportpnd53.rpt", "typeamountsum", Printed::Baht, largestTimes(21)},
        {"reportpnd53.rpt", "typepasesum", Printed::Baht, largestTimes(21)},
        {"reportpnd54.rpt", "TextType1Amount", Printed::Baht, pnd54},
        {"reportpnd54.rpt", "TextType1Harkvi", Printed::Baht, pnd54},
        {"reportpnd54.rpt", "TextType1Other", Printed::Baht, pnd54},
        {"reportpnd54.rpt", "TextType1Total", Printed::Baht, pnd54},
        {"reportpnd54.rpt", "TextType1TotalThai", Printed::Words, pnd54},
        {"reportpnd54.rpt", "TextType2Amount", Printed::Baht, pnd54},
        {"reportpnd54.rpt", "TextType2Harkvi", Printed::Baht, pnd54},
        {"reportpnd54.rpt", "TextType2Other", Printed::Baht, pnd54},
        {"reportpnd54.rpt", "TextType2Total", Printed::Baht, pnd54},
        {"reportpnd54.rpt", "TextType2TotalThai", Printed::Words, pnd54},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.object);
        const QString path = layoutPath(c.layout);
        const returns::FormAmountFit fit(std::shared_ptr<const reports::Report>(reports::Report::open(path)));
        const QString object = QString::fromLatin1(c.object);
        const QString text = printedText(c.printed, c.largest);
        EXPECT_TRUE(c.printed == Printed::Words ? fit.printsWhole(object, text) : fit.printsBahtWhole(object, c.largest));

        auto form = returnFormWith(path, object, text, c.largest);
        ASSERT_EQ(form->layout().smallestSize, 7);
        if (form->layout().object(*form->layout().find(object)).kind != reports::ObjectKind::CharBox) {
            drawntext::expectDrawnWholeOnce(*form, text);
            continue;
        }
        // A char box: every digit in a cell of its own, in order, at 7 points at least.
        QString digits;
        for (const reports::DrawItem& item : form->page(0).items) {
            if (item.kind != reports::DrawKind::Text || !item.value)
                continue;
            digits += item.text;
            EXPECT_GE(reports::ReportFonts::drawnSize(item.font), 7 - 0.01);
            EXPECT_FALSE(item.cut);
        }
        EXPECT_EQ(digits, QString(text).remove(QLatin1Char(',')));
    }
}
