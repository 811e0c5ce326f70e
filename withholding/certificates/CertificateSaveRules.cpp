/*
 * Decides whether a typed certificate may be saved. SaveChecks holds the checks in a fixed order;
 * each takes the entry and returns its refusals, an empty list meaning it found nothing. FirstStop
 * runs them until one refuses, so a later check can build on what the earlier ones let through. A
 * refusal carries a message code or a ready text, with the tab and box it concerns, or -1 where it
 * names none. Rules that need only the box texts return one optional refusal and are wrapped to
 * fit the table.
 */
#include "withholding/certificates/CertificateSaveRules.h"

#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "core/values/UnsignedAmount.h"
#include "withholding/certificates/CertificateAmounts.h"
#include "withholding/certificates/CertificateRows.h"

namespace certificate {

// The book box is fully checked before the number box: with a malformed book and an empty number,
// the book's 11033 is returned, not the number's 11032.
std::optional<SaveRefusal> KeyRefusal(const BoxText& text)
{
    for (int box : {int(BookBox), int(NumberBox)}) {
        const QString typed = text(box);
        if (typed.isEmpty())
            return SaveRefusal{QStringLiteral("11032"), {}, 0, box};
        if (!KeyNumber(typed))
            return SaveRefusal{QStringLiteral("11033"), {}, 0, box};
    }
    return std::nullopt;
}

// An empty result means no objection. That includes a text that cannot be read as a rate, which
// rateAmountTextRefusals reports under 11017. Both limits are allowed: 0 and 100 pass, a rate of
// 100.01 does not.
QString RateOutOfRange(int k, const QString& typed)
{
    static const vb::Currency kNone = vb::Currency::fromScaled(0);
    static const vb::Currency kWhole = vb::Currency::fromScaled(100 * vb::Currency::Scale);
    const std::optional<vb::Currency> rate = ReadRate(typed);
    if (!rate || (*rate >= kNone && *rate <= kWhole))
        return {};
    return QStringLiteral("%1 ต้องอยู่ระหว่าง 0 ถึง 100: \"%2\"").arg(RateName(k), typed);
}

// Reports the first row out of range in the order of the form, giving its tab but no box.
std::optional<SaveRefusal> RateRangeRefusal(const BoxText& text)
{
    for (const IncomeRow& row : IncomeRows()) {
        const QString refusal = RateOutOfRange(row.k, text(row.rateBox));
        if (!refusal.isEmpty())
            return SaveRefusal{{}, refusal, TabOfRow(row.k), -1};
    }
    return std::nullopt;
}

// Asks only that the payer's tax id is not empty; its form is not looked at here.
std::optional<SaveRefusal> PayerRefusal(const BoxText& text)
{
    if (!text(PayerVatIdBox).isEmpty())
        return std::nullopt;
    return SaveRefusal{{}, QStringLiteral("กรุณากรอกข้อมูลเลขผู้เสียภาษี"), 0, PayerVatIdBox};
}

// The rule holds its own copy of the string, so it can be kept after the caller's is gone. It
// ignores the box texts: a name standing in the payee box does not satisfy it when chosenPayee is
// empty.
SaveRule PayeeRule(const QString& chosenPayee)
{
    return [chosenPayee](const BoxText&) -> std::optional<SaveRefusal> {
        if (!chosenPayee.isEmpty())
            return std::nullopt;
        return SaveRefusal{{}, QStringLiteral("กรุณากรอกข้อมูลผู้ถูกหักภาษี"), 0, PayeeNameBox};
    };
}

// The row number must be 1 to 19, as for Row. Simplifying the caption turns line breaks and runs
// of blanks into single blanks, so that it reads as one line inside a message; the two names below
// do the same.
QString PaidAmountName(int k)
{
    return QStringLiteral("จำนวนเงินที่จ่ายของรายการ \"%1\"").arg(Row(k).captionText().simplified());
}

QString WithheldTaxName(int k)
{
    return QStringLiteral("ภาษีที่หักของรายการ \"%1\"").arg(Row(k).captionText().simplified());
}

QString RateName(int k)
{
    return QStringLiteral("อัตราภาษีของรายการ \"%1\"").arg(Row(k).captionText().simplified());
}

QString IncomeBoxName(int box)
{
    const IncomeRow* row = RowOfRateOrAmountBox(box);
    if (!row)
        return {};
    // The lookup finds a row by its rate or amount box only, so a box that is not the amount is
    // the rate.
    return box == row->amountBox ? PaidAmountName(row->k) : RateName(row->k);
}

QString FundAmountName(int box)
{
    if (box == PspAmountBox)
        return QStringLiteral("จำนวนเงินกองทุนประกันสังคม");
    if (box == SlcAmountBox)
        return QStringLiteral("จำนวนเงินกองทุนสำรองเลี้ยงชีพ");
    return {};
}

std::optional<SaveRefusal> FirstRefusal(const std::vector<SaveRule>& rules, const BoxText& text)
{
    for (const SaveRule& rule : rules) {
        // Rules after the first refusal are not called, so their order decides which message is
        // seen.
        if (std::optional<SaveRefusal> refusal = rule(text))
            return refusal;
    }
    return std::nullopt;
}

namespace {

// Fits an optional refusal to the table's form: no refusal becomes an empty list, which FirstStop
// takes as passed.
std::vector<SaveRefusal> single(const std::optional<SaveRefusal>& refusal)
{
    return refusal ? std::vector<SaveRefusal>{*refusal} : std::vector<SaveRefusal>{};
}

// For refusals that name no place in the window; text, tab and box stay unset.
SaveRefusal coded(const char* code)
{
    return SaveRefusal{QString::fromLatin1(code), {}, -1, -1};
}

std::vector<SaveRefusal> createDateRefusals(const SaveEntry& entry)
{
    const QString typed = entry.text(CreateDateBox);
    // An empty date is named by the required boxes' check.
    if (typed.isEmpty() || StoredThaiDate(typed))
        return {};
    return {SaveRefusal{{}, NoDateMessage(QStringLiteral("วันที่หักภาษี"), typed), 0, CreateDateBox}};
}

// 11018 an amount empty, 11019 an amount no number, 11016 a rate empty,
// 11017 a rate no number: each shown once, in this order. A text that is
// no number is refused in the first box holding one, on the tab of its
// row, the message naming the box.
std::vector<SaveRefusal> rateAmountTextRefusals(const SaveEntry& entry)
{
    // Empty boxes need only a yes or no, because their codes point to no box. For unreadable texts
    // the first row is kept: with "abc" as the rate of rows 3 and 5, only row 3 is named. The loop
    // runs through all rows, so one pass can yield up to four refusals.
    bool amountEmpty = false;
    bool rateEmpty = false;
    const IncomeRow* amountNoNumber = nullptr;
    const IncomeRow* rateNoNumber = nullptr;
    for (const IncomeRow& row : IncomeRows()) {
        const QString rate = entry.text(row.rateBox);
        if (rate.isEmpty())
            rateEmpty = true;
        else if (!ReadRate(rate) && !rateNoNumber)
            rateNoNumber = &row;
        const QString amount = entry.text(row.amountBox);
        if (amount.isEmpty())
            amountEmpty = true;
        else if (!ReadAmount(amount) && !amountNoNumber)
            amountNoNumber = &row;
    }
    std::vector<SaveRefusal> refusals;
    const auto inBox = [](const char* code, const IncomeRow& row, int box) {
        return SaveRefusal{QString::fromLatin1(code), {}, TabOfRow(row.k), box};
    };
    if (amountEmpty)
        refusals.push_back(coded("11018"));
    if (amountNoNumber)
        refusals.push_back(inBox("11019", *amountNoNumber, amountNoNumber->amountBox));
    if (rateEmpty)
        refusals.push_back(coded("11016"));
    if (rateNoNumber)
        refusals.push_back(inBox("11017", *rateNoNumber, rateNoNumber->rateBox));
    return refusals;
}

// The first typed tax that is no number, on the tab of its row.
std::vector<SaveRefusal> taxNumberRefusals(const SaveEntry& entry)
{
    for (const IncomeRow& row : IncomeRows()) {
        const QString text = entry.tax(row.k);
        // An empty tax is allowed, unlike an empty amount, which rateAmountTextRefusals turns
        // down.
        if (text.isEmpty() || ReadAmount(text))
            continue;
        return {SaveRefusal{{},
                            QStringLiteral("ภาษีที่หักของรายการ \"%1\" ไม่ใช่ตัวเลข: \"%2\"")
                                .arg(row.captionText().simplified(), text),
                            TabOfRow(row.k), -1}};
    }
    return {};
}

// The first row, in the order of the form, whose paid amount or tax is
// below zero, on the tab of its row (an amount with the focus in its box).
std::vector<SaveRefusal> negativeAmountRefusals(const SaveEntry& entry)
{
    // Amount and tax are tested together row by row, so a negative tax in row 2 is reported before
    // a negative amount in row 3.
    for (const IncomeRow& row : IncomeRows()) {
        const QString amount = entry.text(row.amountBox);
        if (IsNegativeAmount(amount))
            return {SaveRefusal{{}, NegativeAmountMessage(PaidAmountName(row.k), amount), TabOfRow(row.k),
                                row.amountBox}};
        const QString tax = entry.tax(row.k);
        if (IsNegativeAmount(tax))
            return {SaveRefusal{{}, NegativeAmountMessage(WithheldTaxName(row.k), tax), TabOfRow(row.k), -1}};
    }
    return {};
}

// 11022 when no amount and no tax is above zero; then each ticked fund
// whose amount is empty (11075, 11077), no number (11076, 11078) or below
// zero (a message naming it, on the funds' tab).
std::vector<SaveRefusal> amountAndFundRefusals(const SaveEntry& entry)
{
    std::vector<SaveRefusal> refusals;
    bool anyAboveZero = false;
    for (const IncomeRow& row : IncomeRows()) {
        // One amount or tax above zero in any row is enough; texts that cannot be read simply do
        // not count.
        for (const QString& text : {entry.text(row.amountBox), entry.tax(row.k)}) {
            const std::optional<Money> value = ReadAmount(text);
            if (value && *value > Money())
                anyAboveZero = true;
        }
    }
    if (!anyAboveZero)
        refusals.push_back(coded("11022"));
    // Gives at most one refusal for each fund and does not read the box of an unticked one. The
    // refusals add up, so the missing amounts and both funds can be reported together.
    const auto fund = [&](bool ticked, int box, const char* emptyCode, const char* noNumberCode) {
        if (!ticked)
            return;
        const QString text = entry.text(box);
        if (text.isEmpty())
            refusals.push_back(coded(emptyCode));
        else if (!ReadAmount(text))
            refusals.push_back(coded(noNumberCode));
        else if (IsNegativeAmount(text))
            refusals.push_back(SaveRefusal{{}, NegativeAmountMessage(FundAmountName(box), text), kFundsTab, box});
    };
    fund(entry.pspTicked, PspAmountBox, "11075", "11076");
    fund(entry.slcTicked, SlcAmountBox, "11077", "11078");
    return refusals;
}

// The first amount, in the order of the form, that its box on the form
// cannot print whole: a row's paid amount (with the focus in its box) or
// tax, the sums of section 5's one line, a ticked fund's amount, then the
// two totals.
std::vector<SaveRefusal> oversizedAmountRefusals(const SaveEntry& entry)
{
    // Without a measuring function every amount is taken to fit, and this check refuses nothing on
    // width.
    const AmountFits fits = entry.fits ? entry.fits : [](const QString&, const Money&) { return true; };
    const auto refusal = [&](const QString& field, const QString& name, const QString& typed, int tab, int box) {
        const QString message = OversizedAmountRefusal(fits, field, name, typed);
        return message.isEmpty() ? std::vector<SaveRefusal>{}
                                 : std::vector<SaveRefusal>{SaveRefusal{{}, message, tab, box}};
    };
    Money amounts;
    Money taxes;
    Money section5Amounts;
    Money section5Taxes;
    for (const IncomeRow& row : IncomeRows()) {
        const QString amount = entry.text(row.amountBox);
        const QString tax = entry.tax(row.k);
        if (auto r = refusal(PaidAmountField(row.k), PaidAmountName(row.k), amount, TabOfRow(row.k), row.amountBox);
            !r.empty())
            return r;
        if (auto r = refusal(WithheldTaxField(row.k), WithheldTaxName(row.k), tax, TabOfRow(row.k), -1); !r.empty())
            return r;
        // A text that is empty or no number adds zero. Run from SaveChecks, unreadable texts have
        // been refused before this point, so the sums cover all that was typed.
        const Money paid = ReadAmount(amount).value_or(Money());
        const Money withheld = ReadAmount(tax).value_or(Money());
        amounts += paid;
        taxes += withheld;
        // Rows 11 to 18 share one printed line, so their sum must fit as well: two amounts that
        // each fit alone can be too wide when added.
        if (row.k >= kFirstSection5Row && row.k <= kLastSection5Row) {
            section5Amounts += paid;
            section5Taxes += withheld;
        }
    }
    const int section5Tab = TabOfRow(kFirstSection5Row);
    // The first row of section 5 stands for the shared line, and the sum is formatted here because
    // nobody typed it.
    if (auto r = refusal(PaidAmountField(kFirstSection5Row), QStringLiteral("จำนวนเงินที่จ่ายรวมของข้อ 5"),
                         section5Amounts.format(), section5Tab, -1);
        !r.empty())
        return r;
    if (auto r = refusal(WithheldTaxField(kFirstSection5Row), QStringLiteral("ภาษีที่หักรวมของข้อ 5"),
                         section5Taxes.format(), section5Tab, -1);
        !r.empty())
        return r;
    for (const auto& [ticked, box] : {std::pair{entry.pspTicked, int(PspAmountBox)}, {entry.slcTicked, int(SlcAmountBox)}}) {
        // An unticked fund is not measured, in keeping with the print data, which leaves its
        // amount empty.
        if (!ticked)
            continue;
        if (auto r = refusal(FundAmountField(box), FundAmountName(box), entry.text(box), kFundsTab, box); !r.empty())
            return r;
    }
    // The totals come last, so an amount too wide by itself is reported at its own row and the
    // total is named only when the parts all fit.
    if (auto r = refusal(kTotalAmountField, QStringLiteral("รวมเงินที่จ่าย"), amounts.format(), 0, -1); !r.empty())
        return r;
    return refusal(kTotalTaxField, QStringLiteral("รวมภาษีที่หักนำส่ง"), taxes.format(), 0, -1);
}

std::vector<SaveRefusal> returnsLeftRefusals(const SaveEntry& entry)
{
    // The callback may be unset, which counts as no objection; otherwise any text it returns
    // becomes the message as it is.
    const QString why = entry.returnsLeft ? entry.returnsLeft() : QString();
    if (why.isEmpty())
        return {};
    return {SaveRefusal{{}, why, -1, -1}};
}

std::vector<SaveRefusal> numberTakenRefusals(const SaveEntry& entry)
{
    // The order of the tests matters: the callback is called only for a new certificate and only
    // when it is set. Its message is a question to the user, which a caller can tell from other
    // stops by SaveCheck::NumberTaken.
    if (!entry.isNew || !entry.numberTaken || !entry.numberTaken())
        return {};
    return {SaveRefusal{{}, QStringLiteral("รหัสนี้มีอยู่แล้วในระบบ คุณต้องการให้ระบบสร้างรหัสอัตโนมัติให้หรือไม่"), -1,
                        -1}};
}

}  // namespace

// The order is part of the rules. RateAmountTexts must precede RateRange, which lets unreadable
// rates through, and both it and TaxNumbers must precede AmountsFit, which counts unreadable
// amounts as zero. NumberTaken stands last, so its callback is asked only about an entry that
// passes everything else.
const std::vector<SaveCheckRow>& SaveChecks()
{
    static const std::vector<SaveCheckRow> checks = {
        {SaveCheck::Key, [](const SaveEntry& e) { return single(KeyRefusal(e.text)); }},
        {SaveCheck::CreateDate, createDateRefusals},
        {SaveCheck::RateAmountTexts, rateAmountTextRefusals},
        {SaveCheck::RateRange, [](const SaveEntry& e) { return single(RateRangeRefusal(e.text)); }},
        {SaveCheck::TaxNumbers, taxNumberRefusals},
        {SaveCheck::NoNegatives, negativeAmountRefusals},
        {SaveCheck::AmountsAndFunds, amountAndFundRefusals},
        {SaveCheck::AmountsFit, oversizedAmountRefusals},
        {SaveCheck::Payer, [](const SaveEntry& e) { return single(PayerRefusal(e.text)); }},
        {SaveCheck::Payee, [](const SaveEntry& e) { return single(PayeeRule(e.chosenPayee)(e.text)); }},
        {SaveCheck::ReturnsLeft, returnsLeftRefusals},
        {SaveCheck::NumberTaken, numberTakenRefusals},
    };
    return checks;
}

std::optional<SaveStop> FirstStop(const SaveEntry& entry, const std::function<void(SaveCheck)>& reached)
{
    for (const SaveCheckRow& row : SaveChecks()) {
        // Called before the check runs, the refusing one included: a stop at TaxNumbers has
        // announced Key, CreateDate, RateAmountTexts, RateRange and TaxNumbers.
        if (reached)
            reached(row.check);
        std::vector<SaveRefusal> refusals = row.refusals(entry);
        // Hands over all refusals of this one check, not just the first, together with which check
        // it was.
        if (!refusals.empty())
            return SaveStop{row.check, std::move(refusals)};
    }
    return std::nullopt;
}

}  // namespace certificate
