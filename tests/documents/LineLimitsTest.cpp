// What a line may hold in a document as it stands: a refusal names the
// largest (or smallest) figure that can be entered in the box at fault,
// and that figure is taken when typed there, while one satang more is not.
#include "documents/documentdata/DocumentAmounts.h"
#include "documents/documentdata/DocumentEntryChecks.h"
#include "documents/documentdata/DocumentTotals.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace linelimits {

// The document's other lines and its totals boxes.
struct Document {
    std::vector<Money> otherLines;
    const char* percent = "";
    const char* discount = "";
    bool vat = false;
    const char* rate = "7";
};

std::function<bool(const Money&)> totalsTake(const Document& d)
{
    return [d](const Money& amount) {
        std::vector<Money> amounts = d.otherLines;
        amounts.push_back(amount);
        return doctotals::computeWithin(amounts, QString::fromUtf8(d.percent), QString::fromUtf8(d.discount), d.vat,
                                        QString::fromUtf8(d.rate))
            .has_value();
    };
}

// The last figure a refusal names: the one for the box or the line.
QString namedFigure(const QString& refusal)
{
    static const QRegularExpression figure(QStringLiteral("-?[0-9]{1,3}(,[0-9]{3})*\\.[0-9]{2}"));
    QString last;
    for (auto it = figure.globalMatch(refusal); it.hasNext();)
        last = it.next().captured();
    return last;
}

Money figureOf(const char* text)
{
    return Money::parse(QString::fromUtf8(text));
}

// Where the figure named is typed again: a box, or the line's amount as a
// unit price of quantity 1.
enum class Retyped { Quantity, UnitPrice, Amount };

}  // namespace linelimits

using namespace linelimits;

TEST(LineLimits, ARefusalNamesTheFigureThatCanBeEnteredThere)
{
    const Document vat7{{}, "", "", true, "7"};
    const struct Case {
        const char* what;
        Document document;
        const char* quantity;
        const char* price;
        Retyped retyped;
        const char* starts;  // the refusal's first words
        const char* named;   // the figure it names, where it is known
    } cases[] = {
        {"a unit price beyond its column, no VAT", {}, "1", "10000000000000", Retyped::UnitPrice,
         "ราคาต่อหน่วย มากเกินกว่าที่เอกสารเก็บได้ (ไม่เกิน 9,999,999,999,999.99)", "9,999,999,999,999.99"},
        {"the largest unit price of the column with VAT on", vat7, "1", "9,999,999,999,999.99", Retyped::Amount,
         "ยอดรวมของเอกสารจะเกินกว่าที่เอกสารเก็บได้ (ไม่เกิน 9,999,999,999,999.99) จำนวนเงินของรายการนี้จึงต้องไม่เกิน",
         "9,345,794,392,523.35"},
        {"a unit price beyond its column with VAT on", vat7, "1", "99999999999999999", Retyped::UnitPrice,
         "ราคาต่อหน่วย มากเกินกว่าที่เอกสารเก็บได้ (ไม่เกิน 9,345,794,392,523.35)", "9,345,794,392,523.35"},
        {"a unit price beyond its column for three with VAT on", vat7, "3", "99999999999999999", Retyped::UnitPrice,
         "ราคาต่อหน่วย มากเกินกว่าที่เอกสารเก็บได้ (ไม่เกิน", nullptr},
        {"a quantity beyond its column beside a discount and another line",
         {{figureOf("5,000,000.00")}, "10", "", false, "7"}, "99999999999999999", "2", Retyped::Quantity,
         "จำนวน มากเกินกว่าที่เอกสารเก็บได้ (ไม่เกิน", nullptr},
        {"a quantity of a price 0", vat7, "99999999999999999", "0", Retyped::Quantity,
         "จำนวน มากเกินกว่าที่เอกสารเก็บได้ (ไม่เกิน 9,999,999,999,999.99)", "9,999,999,999,999.99"},
        {"an amount beyond its column of two figures that fit", vat7, "9,999,999", "9,999,999", Retyped::Amount,
         "จำนวนเงินของรายการ (จำนวน x ราคาต่อหน่วย) มากเกินกว่าที่เอกสารเก็บได้ (ไม่เกิน 9,345,794,392,523.35)",
         "9,345,794,392,523.35"},
        {"a negative unit price beyond its column", {}, "1", "-99999999999999999", Retyped::UnitPrice,
         "ราคาต่อหน่วย ติดลบเกินกว่าที่เอกสารเก็บได้ (ไม่ต่ำกว่า -999,999,999,999.99)", "-999,999,999,999.99"},
        {"a negative line the totals cannot go below", {{figureOf("-999,999,999,000.00")}}, "1", "-5,000.00",
         Retyped::Amount,
         "ยอดรวมของเอกสารจะติดลบเกินกว่าที่เอกสารเก็บได้ (ไม่ต่ำกว่า -999,999,999,999.99) "
         "จำนวนเงินของรายการนี้จึงต้องไม่ต่ำกว่า -999.99",
         "-999.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto takes = totalsTake(c.document);
        const docentry::LineVerdict refused =
            docentry::judgeLine(QString::fromUtf8(c.quantity), QString::fromUtf8(c.price), takes);
        ASSERT_FALSE(refused.amount.has_value());
        EXPECT_TRUE(refused.refusal.startsWith(QString::fromUtf8(c.starts))) << qPrintable(refused.refusal);
        EXPECT_FALSE(refused.refusal.contains(QStringLiteral("ตัวอักษร"))) << qPrintable(refused.refusal);
        EXPECT_EQ(refused.box, c.retyped == Retyped::UnitPrice ? docentry::LineVerdict::Box::UnitPrice
                                                               : docentry::LineVerdict::Box::Quantity);
        const QString named = namedFigure(refused.refusal);
        if (c.named) {
            EXPECT_EQ(named, QString::fromUtf8(c.named));
        }
        ASSERT_FALSE(named.isEmpty()) << qPrintable(refused.refusal);
        // The figure named is taken where it was named; one satang on is not.
        const Money figure = Money::parse(named);
        const Money past = figure + Money::fromScaled(figure.isNegative() ? -100 : 100);
        const auto judge = [&](const Money& typed) {
            const QString text = docamounts::format(typed);
            switch (c.retyped) {
            case Retyped::Quantity: return docentry::judgeLine(text, QString::fromUtf8(c.price), takes);
            case Retyped::UnitPrice: return docentry::judgeLine(QString::fromUtf8(c.quantity), text, takes);
            case Retyped::Amount: break;
            }
            return docentry::judgeLine(QStringLiteral("1"), text, takes);
        };
        EXPECT_TRUE(judge(figure).amount.has_value()) << qPrintable(judge(figure).refusal);
        EXPECT_FALSE(judge(past).amount.has_value());
    }
}
