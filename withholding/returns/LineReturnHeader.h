#pragma once

#include "core/recordmode/CountBox.h"

#include <QStringList>

#include <vector>

// The header of the returns whose lines are typed into a grid (PND1,
// PND1K, PND2, PND2K): one record shape, box i showing column i of the
// header row. The window binds its boxes by these numbers and the cover
// reads the same row by these columns.
namespace lineentry {

enum ReturnBox : int {
    BoxMonth = 0,
    BoxAreaOffice = 0,  // the annual returns: PT1, the area revenue office, in the month's place
    BoxYear = 1,
    BoxWithholder = 2,
    BoxNormalFiling = 3,
    BoxAdditionalFiling = 4,
    BoxAdditionalNumber = 5,
    BoxPaper = 6,
    BoxMedia = 7,
    BoxMediaQuantity = 8,
    BoxMediaReceipt = 9,
    BoxBookNumber = 10,
    BoxBookDate = 11,
    BoxPayName = 12,
    BoxPayPosition = 13,
    BoxPrintDate = 14,
    BoxFirstTypeTotal = 15,  // 15..29: count, income, tax of types 1..5
    BoxAllCount = 30,
    BoxAllIncome = 31,
    BoxAllTax = 32,
    BoxSurcharge = 33,
    BoxGrandTotal = 34,
    BoxFirstAddressPart = 35,  // 35..46: building .. phone
    BoxVatId = 47,
    BoxBranch = 48,
    BoxId = 49,
    BoxAddress = 50,
    BoxCount = 51,              // the monthly returns' boxes
    BoxProvinceOffice = 51,     // the annual returns: PT2, the provincial revenue office
    BoxAnnualCount = 52,        // the annual returns' boxes
};

// Which header: the monthly returns' (PND1, PND2) or the annual returns'
// (PND1K, PND2K).
enum class HeaderKind { Monthly, Annual };

// The header's columns in box order: PND_MONTH (annual: PT1), PND_YEAR,
// PUHARK, TYPE1, TYPE2, TYPE2_DETAIL, M1, M2, M2_DETAIL, M2_DETAIL2,
// BOOK_NUMBER, BOOK_DATE, PAY_NAME, PAY_POSITION, PRINT_DATE, AMOUNT11 ..
// AMOUNT53, GAMOUNT1 .. GAMOUNT3, OTHER_MONEY, GRAND_TOTAL, PUHARK_ADDR1 ..
// PUHARK_ADDR12, PUHARK_VATID, PUHARK_BRANCH, ID, PUHARK_ADDR; annual
// then PT2. 51 columns monthly, 52 annual.
const QStringList& headerColumns(HeaderKind kind);

// The column of box `box` in that header.
const QString& headerColumn(int box, HeaderKind kind = HeaderKind::Monthly);

// The header's counts kept as text, with the largest each cover prints
// whole: the additional filing's number and the count of sheets of the
// media filed.
const std::vector<CountBox>& headerCountBoxes();

// The header row of the record source: "SELECT <the columns> FROM <table> ".
QString headerSelect(HeaderKind kind, const QString& table);

}  // namespace lineentry
