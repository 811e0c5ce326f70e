#pragma once

#include "core/recordmode/CountBox.h"

#include <QString>

#include <array>

// The nineteen income rows of a withholding-tax certificate, in the order
// of the form: the row code that prefixes its columns (TYPE4_1_RATE,
// TYPE4_1_AMOUNT, TYPE4_1_HARKWI, TYPE4_1_DATE), its caption in the
// window, and the entry boxes (txtFieldData indexes) of its date, rate and
// amount. Row k (1 to 19) keeps its withheld tax in txtHarkWi(k).
struct IncomeRow {
    int k;
    const char* code;
    const char* caption;
    int dateBox;
    int rateBox;
    int amountBox;

    QString column(const char* ending) const { return QString::fromLatin1(code) + QString::fromLatin1(ending); }
    QString captionText() const { return QString::fromUtf8(caption); }
};

namespace certificate {

constexpr int kRows = 19;
const std::array<IncomeRow, kRows>& IncomeRows();
// Row k, 1 to 19.
const IncomeRow& Row(int k);
// The row whose rate or amount is shown in entry box `box`; none for any
// other box.
const IncomeRow* RowOfRateOrAmountBox(int box);

// Boxes of the record that are no income row.
enum Box : int {
    BookBox = 0,
    NumberBox = 1,
    PayerNameBox = 2,
    PayerVatIdBox = 3,
    PayerAddressBox = 4,
    PayeeNameBox = 5,
    PayeeVatIdBox = 6,
    PayeeCardIdBox = 7,
    PayeeAddressBox = 8,
    OrderBox = 9,
    P1Box = 10,
    OtherRateDetailBox = 25,
    OtherIncomeDetailBox = 37,
    PayType1Box = 76,
    PayType4DetailBox = 80,
    CreateDateBox = 81,
    P54Box = 82,
    AgentNameBox = 83,
    AgentVatIdBox = 84,
    AgentAddressBox = 85,
    PspIdBox = 86,
    PspAmountBox = 87,
    SlcBankBox = 88,
    SlcIdBox = 89,
    SlcAmountBox = 90,
    UsePspBox = 91,
    UseSlcBox = 92,
    LastBox = 92,
};

// Rows 11 to 18: the incomes of section 5, of which only one amount is kept
// at a time.
constexpr int kFirstSection5Row = 11;
constexpr int kLastSection5Row = 18;

// The last row of the first income tab; the rows after it are on the
// second.
constexpr int kLastFirstTabRow = 10;

// The window's tab that shows row k: rows 1 to 10 on the first income tab
// (1), the others on the second (2).
constexpr int TabOfRow(int k)
{
    return k <= kLastFirstTabRow ? 1 : 2;
}

// The window's tab of the two funds' boxes.
constexpr int kFundsTab = 3;

// The counts kept as text, with the largest of each: the certificate's
// order among the lines of the return it is filed with.
constexpr std::array<CountBox, 1> kCountBoxes = {{{OrderBox, 99999}}};

// The payee's boxes, in the order of the payee list's columns (name, tax
// id, card id, address).
constexpr std::array<int, 4> kPayeeBoxes = {PayeeNameBox, PayeeVatIdBox, PayeeCardIdBox, PayeeAddressBox};

// The return-form flag boxes, in the order of their options (1) to (8).
constexpr std::array<int, 8> kFormFlagBoxes = {P1Box,     P1Box + 1, P1Box + 2, P1Box + 3,
                                               P1Box + 4, P1Box + 5, P1Box + 6, P54Box};
// The payment-condition flag boxes (1) to (4).
constexpr std::array<int, 4> kPayTypeBoxes = {PayType1Box, PayType1Box + 1, PayType1Box + 2, PayType1Box + 3};

}  // namespace certificate
