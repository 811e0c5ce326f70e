#pragma once

#include <QString>

// The boxes of a PND54 return (txtFieldData(i) shows column i of the
// record source), and the names a message gives them.
namespace pnd54 {

enum Box : int {
    BoxId = 0,
    BoxWithholder = 1,
    BoxSection70 = 2,     // TYPE1: tax withheld from income paid abroad
    BoxSection70Bis = 3,  // TYPE2: profit distributed abroad
    BoxPayee70 = 4,       // 5..8: its office (number, road, city, country)
    BoxPayDate70 = 9,
    BoxDocument70 = 10,
    BoxPayee70Bis = 11,  // 12..15: its office
    BoxPayDate70Bis = 16,
    BoxDocument70Bis = 17,
    BoxFirstIncomeType = 18,  // 18..28: MT1..MT11, box 17 + k holds type 1.k
    BoxDividends = 24,        // type 1.7
    BoxOtherIncome = 25,      // type 1.8, described in BoxOtherIncomeDetail
    BoxLastIncomeType = 28,   // type 1.11, described in BoxProfessionDetail
    BoxOtherIncomeDetail = 29,
    BoxProfessionDetail = 30,
    BoxSignerName1 = 31,
    BoxSignerPosition1 = 32,
    BoxSignerName2 = 33,
    BoxSignerPosition2 = 34,
    BoxPrintDate = 35,
    BoxIncome70 = 36,
    BoxTax70 = 37,
    BoxSurcharge70 = 38,
    BoxTotal70 = 39,
    BoxVatId = 40,
    BoxFirstAddressPart = 41,  // 41..50 the address parts, 51 postcode, 52 phone
    BoxBranch = 53,
    BoxProfit70Bis = 54,
    BoxTax70Bis = 55,
    BoxSurcharge70Bis = 56,
    BoxTotal70Bis = 57,
    BoxRate = 58,
    BoxTypeName = 59,
    BoxWithheld = 60,  // T1: the tax was withheld from the payment
    BoxBorne = 61,     // T2: the payer bears the tax
    BoxAddress = 62,   // the withholder's address in one line
    BoxCount = 63,
};

// The tab pages: the main page, and one page per section.
enum Page : int { PageMain = 0, Page70 = 1, Page70Bis = 2 };

// The return's record source: the PND54 columns in box order, ordered by
// number.
QString RecordSource();

// The box's name as the window labels it ("วันที่ยื่นใบภาษี") for the
// boxes a message names; "ช่องที่ n" for the others.
QString BoxName(int box);

}  // namespace pnd54
