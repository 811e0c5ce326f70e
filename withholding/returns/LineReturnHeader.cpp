/*
 * Maps the box numbers of the return header to column names, once for the monthly and once for the
 * annual record, and builds the SELECT from the same lists. A name's position is its box number,
 * so the selected row comes back in box order and a box number serves as a column index too.
 */
#include "withholding/returns/LineReturnHeader.h"

#include <array>

namespace lineentry {

namespace {

// Each box's column, in the order of the boxes; the annual header names
// its box 0 and box 51 apart.
QStringList headerColumnsOf(HeaderKind kind)
{
    const bool annual = kind == HeaderKind::Annual;
    // Sized for the annual header in both cases. Entries start as empty strings, so a box added to
    // the enum needs a name here, or the SELECT gets a gap between two commas.
    std::array<QString, BoxAnnualCount> c;
    c[BoxMonth] = annual ? QStringLiteral("PT1") : QStringLiteral("PND_MONTH");
    c[BoxYear] = QStringLiteral("PND_YEAR");
    c[BoxWithholder] = QStringLiteral("PUHARK");
    c[BoxNormalFiling] = QStringLiteral("TYPE1");
    c[BoxAdditionalFiling] = QStringLiteral("TYPE2");
    c[BoxAdditionalNumber] = QStringLiteral("TYPE2_DETAIL");
    c[BoxPaper] = QStringLiteral("M1");
    c[BoxMedia] = QStringLiteral("M2");
    c[BoxMediaQuantity] = QStringLiteral("M2_DETAIL");
    c[BoxMediaReceipt] = QStringLiteral("M2_DETAIL2");
    c[BoxBookNumber] = QStringLiteral("BOOK_NUMBER");
    c[BoxBookDate] = QStringLiteral("BOOK_DATE");
    c[BoxPayName] = QStringLiteral("PAY_NAME");
    c[BoxPayPosition] = QStringLiteral("PAY_POSITION");
    c[BoxPrintDate] = QStringLiteral("PRINT_DATE");
    // Type 3, part 2 lands in box 15 + 6 + 2 - 1 = 22 and is named AMOUNT32.
    for (int type = 1; type <= 5; ++type) {
        for (int part = 1; part <= 3; ++part)
            c[BoxFirstTypeTotal + 3 * (type - 1) + part - 1] = QStringLiteral("AMOUNT%1%2").arg(type).arg(part);
    }
    c[BoxAllCount] = QStringLiteral("GAMOUNT1");
    c[BoxAllIncome] = QStringLiteral("GAMOUNT2");
    c[BoxAllTax] = QStringLiteral("GAMOUNT3");
    c[BoxSurcharge] = QStringLiteral("OTHER_MONEY");
    c[BoxGrandTotal] = QStringLiteral("GRAND_TOTAL");
    for (int part = 1; part <= 12; ++part)
        c[BoxFirstAddressPart + part - 1] = QStringLiteral("PUHARK_ADDR%1").arg(part);
    c[BoxVatId] = QStringLiteral("PUHARK_VATID");
    c[BoxBranch] = QStringLiteral("PUHARK_BRANCH");
    c[BoxId] = QStringLiteral("ID");
    c[BoxAddress] = QStringLiteral("PUHARK_ADDR");
    // Filled for both kinds; the monthly list is cut just before it, because BoxProvinceOffice and
    // BoxCount are both 51.
    c[BoxProvinceOffice] = QStringLiteral("PT2");
    return QStringList(c.begin(), c.begin() + (annual ? BoxAnnualCount : BoxCount));
}

}  // namespace

const QStringList& headerColumns(HeaderKind kind)
{
    // Both lists are built on the first call, whichever kind is asked for, and then kept, so the
    // references handed out here and by headerColumn stay valid.
    static const QStringList monthly = headerColumnsOf(HeaderKind::Monthly);
    static const QStringList annual = headerColumnsOf(HeaderKind::Annual);
    return kind == HeaderKind::Annual ? annual : monthly;
}

const QString& headerColumn(int box, HeaderKind kind)
{
    // The box must lie within the chosen list: 0 to 50 for monthly, 0 to 51 for annual.
    return headerColumns(kind).at(box);
}

const std::vector<CountBox>& headerCountBoxes()
{
    static const std::vector<CountBox> boxes = {{BoxAdditionalNumber, 999}, {BoxMediaQuantity, 999}};
    return boxes;
}

QString headerSelect(HeaderKind kind, const QString& table)
{
    // The table name goes in verbatim and ends the text, so a caller adding a clause has to start
    // it with a space.
    return QStringLiteral("SELECT ") + headerColumns(kind).join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
           + table;
}

}  // namespace lineentry
