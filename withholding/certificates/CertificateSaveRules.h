#pragma once

#include "withholding/certificates/CertificateAmountFit.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The certificate's save checks, each giving its refusal without a window:
// the catalogue's message code or a message of its own, the tab to show and
// the box to put the focus in. SaveChecks lists the whole save's checks in
// their order; the single rules below are its parts.
namespace certificate {

struct SaveRefusal {
    QString code;     // a message code of the catalogue, or empty
    QString message;  // the message shown when there is no code
    int tab = -1;     // the tab to show first; -1 leaves it
    int box = -1;     // the box that takes the focus; -1 none

    bool operator==(const SaveRefusal&) const = default;
};

// The text of entry box `box`.
using BoxText = std::function<QString(int box)>;
using SaveRule = std::function<std::optional<SaveRefusal>(const BoxText&)>;

// The book and the number: present, and whole numbers the record order can
// read (11032 empty, 11033 no such number).
std::optional<SaveRefusal> KeyRefusal(const BoxText& text);
// A rate that is a number outside 0 to 100, on the tab of its row.
std::optional<SaveRefusal> RateRangeRefusal(const BoxText& text);
// The payer's tax id, which the returns file by.
std::optional<SaveRefusal> PayerRefusal(const BoxText& text);
// The payee, by the name chosen in the payee list.
SaveRule PayeeRule(const QString& chosenPayee);

// The names that a refusal of a negative amount gives a row's paid amount
// and its tax withheld (rows 1 to 19), and a fund's amount (PspAmountBox,
// SlcAmountBox; empty for any other box). The certificate and the returns
// that list it print these amounts with no sign.
QString PaidAmountName(int k);
QString WithheldTaxName(int k);
// The name a refusal gives row k's rate.
QString RateName(int k);
// The name of the rate or amount box `box` of an income row, as a
// refusal of it reads (the row's caption with the column's); empty for
// any other box.
QString IncomeBoxName(int box);
// The refusal of `typed` as row k's rate when it is a number below 0 or
// above 100; empty otherwise (a text that is no number is the save's to
// tell).
QString RateOutOfRange(int k, const QString& typed);
QString FundAmountName(int box);

// The first refusal of `rules` in their order; none when every rule passes.
std::optional<SaveRefusal> FirstRefusal(const std::vector<SaveRule>& rules, const BoxText& text);

// What the whole save check reads of a certificate: its entry boxes, its
// nineteen tax boxes, the two fund ticks, the payee chosen in the list, and
// two questions to the database asked only when their check is reached.
struct SaveEntry {
    BoxText text;
    std::function<QString(int k)> tax;  // the tax box of row k, 1 to 19
    bool pspTicked = false;             // the social-security fund
    bool slcTicked = false;             // the provident fund
    QString chosenPayee;
    // A certificate not yet stored: only its number can be taken already.
    bool isNew = true;
    // Why the save would take the certificate from saved returns; empty
    // when it would not.
    std::function<QString()> returnsLeft;
    // Another certificate is stored under the book and number typed.
    std::function<bool()> numberTaken;
    // Whether an amount prints whole in a box of the form; none: every
    // amount up to LargestAmount() does.
    AmountFits fits;
};

// The save's checks, in the order they run.
enum class SaveCheck {
    Key,              // book and number
    CreateDate,       // the withholding date, when typed
    RateAmountTexts,  // every rate and amount present and a number
    RateRange,        // rates from 0 to 100
    TaxNumbers,       // the taxes typed are numbers
    NoNegatives,      // no row's amount or tax below zero
    AmountsAndFunds,  // something above zero; the ticked funds' amounts,
                      // none below zero
    AmountsFit,       // every amount, tax and total prints whole on the form
    Payer,            // the payer's tax id
    Payee,            // a payee chosen
    ReturnsLeft,      // no saved return loses the certificate
    NumberTaken,      // a new certificate's number is free (a question)
};

// The refusals of one check, in the order they are shown; a check that
// finds several faults shows each once.
using SaveCheckRule = std::function<std::vector<SaveRefusal>(const SaveEntry&)>;

struct SaveCheckRow {
    SaveCheck check;
    SaveCheckRule refusals;
};

// The certificate's save checks in their order.
const std::vector<SaveCheckRow>& SaveChecks();

// Where the save stops: the check that refused and its refusals.
struct SaveStop {
    SaveCheck check;
    std::vector<SaveRefusal> refusals;
};

// Runs the checks in order and stops at the first that refuses; none when
// the certificate may be saved. `reached` hears of each check before it
// runs (the steps the window takes once the checks before it have passed).
std::optional<SaveStop> FirstStop(const SaveEntry& entry, const std::function<void(SaveCheck)>& reached = {});

}  // namespace certificate
