// The amount's fit on its template's amount box, without a printer: the
// width is measured by a stand-in that gives a millimetre a character.

#include "QStringPrinting.h"
#include "cheques/chequedata/ChequeAmountFit.h"
#include "cheques/chequedata/ChequePrintData.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

ChequeTemplate templateOf(const QString& name, std::optional<double> amountWidth)
{
    ChequeTemplate t;
    t.bankId = QStringLiteral("0007");
    t.name = name;
    t.amountWidth = amountWidth;
    return t;
}

// A millimetre a character; the text "**" either side as the printer adds
// it is left out of both the widths and the box.
std::optional<double> charactersWide(const ChequeTextItem&, const QString& text)
{
    return double(text.size());
}

std::optional<double> unmeasurable(const ChequeTextItem&, const QString&)
{
    return std::nullopt;
}

// The refusal names the amount as typed, without the blanks around it.
QString refusalOf(const QString& typed, const char* name)
{
    return QStringLiteral("จำนวนเงิน \"%1\" มากเกินกว่าที่ช่องของแบบ เช็ค \"%2\" พิมพ์ได้ กรุณาตรวจสอบจำนวนเงิน")
        .arg(typed.trimmed(), QString::fromUtf8(name));
}

}  // namespace

TEST(ChequeAmountFit, TheAmountMustPrintWithinTheBoxAsTypedAndAsStored)
{
    const struct {
        const char* what;
        const char* typed;
        std::optional<double> box;
        const char* name;
        const char* refusedAs;  // the name the refusal gives; none: taken
    } cases[] = {
        {"typed and stored within the box", "1500", 8, "ธนาคาร ก", nullptr},
        {"typed short, stored as 1,500.00 wider than the box", "1500", 7, "ธนาคาร ก", "ธนาคาร ก"},
        {"typed wider than the box, stored within it", " 0000001500 ", 9, "ธนาคาร ก", "ธนาคาร ก"},
        {"a nameless template is named by its key", "1500", 7, " ", "0007"},
        {"no amount", "abc", 1, "ธนาคาร ก", nullptr},
        {"a box without a width takes the largest amount", "9,999,999,999.99", std::nullopt, "ธนาคาร ก", nullptr},
        {"a box without a width, a satang above the largest", "10,000,000,000.00", std::nullopt, "ธนาคาร ก",
         "ธนาคาร ก"},
        {"a box without a width, twelve digits", "999,999,999,999.00", std::nullopt, "ธนาคาร ก", "ธนาคาร ก"},
        {"a wide box, above the largest", "99999999999", 100, "ธนาคาร ก", "ธนาคาร ก"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString typed = QString::fromUtf8(c.typed);
        const QString refusal =
            cheque::OversizedAmountRefusal(templateOf(QString::fromUtf8(c.name), c.box), typed, charactersWide);
        EXPECT_EQ(refusal, c.refusedAs ? refusalOf(typed, c.refusedAs) : QString());
    }
}

TEST(ChequeAmountFit, AnAmountThatCannotBeMeasuredIsTakenUpToTheLargest)
{
    EXPECT_EQ(cheque::LargestAmount().format(), QStringLiteral("9,999,999,999.99"));
    const ChequeTemplate chosen = templateOf(QStringLiteral("ธนาคาร ก"), 1);
    EXPECT_EQ(cheque::OversizedAmountRefusal(chosen, QStringLiteral("9,999,999,999.99"), unmeasurable), QString());
    EXPECT_EQ(cheque::OversizedAmountRefusal(chosen, QStringLiteral("99,999,999,999.00"), unmeasurable),
              refusalOf(QStringLiteral("99,999,999,999.00"), "ธนาคาร ก"));
}
