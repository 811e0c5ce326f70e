// The checks of a certificate return's save, run without a window: the
// first refusal in their order, with the box it concerns.
#include "withholding/returns/CertificateReturnBoxes.h"
#include "withholding/returns/CertificateReturnSaveChecks.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using E = CertificateReturnBoxes;

// A return that passes every check.
struct CertificateReturnEntry {
    // The additional filing's number may be empty because the filing is not marked as additional
    // below; the other boxes hold the plainest text that passes.
    std::map<int, QString> boxes{{E::BoxAdditionalNumber, QString()},
                                 {E::BoxWithholder, QStringLiteral("บริษัท ก จำกัด")},
                                 {E::BoxPayName, QStringLiteral("นาย ข")},
                                 {E::BoxSurcharge, QStringLiteral("0.00")},
                                 {E::BoxPrintDate, QStringLiteral("05/01/2567")}};
    bool additional = false;
    // One ticked certificate is enough; 0 is refused.
    int ticked = 1;

    // The two functions capture this object and read it when a rule asks, so the entry must not
    // outlive it. The ticked count is copied, so a change made after this call would not be seen.
    returns::ReturnEntry entry() const
    {
        returns::ReturnEntry e;
        e.text = [this](int box) {
            const auto it = boxes.find(box);
            // A box the map does not hold reads as empty instead of failing.
            return it == boxes.end() ? QString() : it->second;
        };
        // Only the additional filing can be marked; any other option reads as off.
        e.option = [this](int box) { return box == E::BoxAdditionalFiling && additional; };
        e.ticked = ticked;
        return e;
    }
};

}  // namespace

// A case named with "before" breaks two checks at once, and the refusal expected is that of the
// earlier one; this pins the order as well as the checks.
TEST(CertificateReturnSaveRules, TheFirstRefusalInTheirOrder)
{
    const QString noDate = QStringLiteral("วันที่ยื่นใบภาษี \"%1\" ไม่ใช่วันที่ กรุณาใส่ในรูปแบบ วว/ดด/ปปปป เช่น 05/01/2567");
    const QString noTick = QStringLiteral("กรุณาเลือก รายการภาษีที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล");
    // A refusal carries either a message code or its own text, and the other stays empty. The box
    // is the one concerned, or -1 where none is, as for a missing tick.
    struct Case {
        const char* name;
        std::function<void(CertificateReturnEntry&)> change;
        QString code;
        QString message;
        int box;
    } cases[] = {
        {"additional filing without its number", [](CertificateReturnEntry& e) { e.additional = true; },
         QStringLiteral("11014"), {}, E::BoxAdditionalNumber},
        {"letters in the filing's number before no withholder",
         [](CertificateReturnEntry& e) {
             // The number is checked even though the filing is not marked as additional, and ahead
             // of the empty withholder.
             e.boxes[E::BoxAdditionalNumber] = QStringLiteral("ก");
             e.boxes[E::BoxWithholder] = QString();
         },
         QStringLiteral("11013"), {}, E::BoxAdditionalNumber},
        {"no withholder before no signer",
         [](CertificateReturnEntry& e) {
             e.boxes[E::BoxWithholder] = QString();
             e.boxes[E::BoxPayName] = QString();
         },
         QStringLiteral("11004"), {}, E::BoxWithholder},
        {"blanks are a withholder", [](CertificateReturnEntry& e) {
             // Two blanks pass as a withholder, so the refusal moves on to the empty signer:
             // 11015, not 11004.
             e.boxes[E::BoxWithholder] = QStringLiteral("  ");
             e.boxes[E::BoxPayName] = QString();
         },
         QStringLiteral("11015"), {}, E::BoxPayName},
        {"no surcharge", [](CertificateReturnEntry& e) { e.boxes[E::BoxSurcharge] = QString(); },
         QStringLiteral("11029"), {}, E::BoxSurcharge},
        {"letters for the surcharge before no date",
         [](CertificateReturnEntry& e) {
             // Text that is no number has a code of its own, 11030, apart from 11029 for an empty
             // box. The bad date is not reached.
             e.boxes[E::BoxSurcharge] = QStringLiteral("x");
             e.boxes[E::BoxPrintDate] = QStringLiteral("abc");
         },
         QStringLiteral("11030"), {}, E::BoxSurcharge},
        {"no day of the calendar before no tick",
         [](CertificateReturnEntry& e) {
             // The text has the right shape, but February has no 31st day. The message quotes it,
             // and comes before the one for the missing tick.
             e.boxes[E::BoxPrintDate] = QStringLiteral("31/02/2567");
             e.ticked = 0;
         },
         {}, noDate.arg(QStringLiteral("31/02/2567")), E::BoxPrintDate},
        {"no tick", [](CertificateReturnEntry& e) { e.ticked = 0; }, {}, noTick, -1},
    };
    // The rules are built once and used for every case; what a case changes is a fresh entry of
    // its own.
    const std::vector<returns::SaveRule> rules = CertificateReturnSaveRules();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CertificateReturnEntry e;
        c.change(e);
        const std::optional<returns::SaveRefusal> refusal = returns::FirstRefusal(rules, e.entry());
        // Stops here when nothing is refused, since the lines below read through the optional.
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->code, c.code);
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(refusal->box, c.box);
        EXPECT_EQ(refusal->page, 0);
    }
}

TEST(CertificateReturnSaveRules, AReturnMeetingEveryCheckPasses)
{
    // These are the near neighbours of the refusals above: 1,000.5 counts as a number despite its
    // separator and single decimal, and an empty filing date passes although a wrong one does not.
    struct Case {
        const char* name;
        std::function<void(CertificateReturnEntry&)> change;
    } cases[] = {
        {"as it stands", [](CertificateReturnEntry&) {}},
        {"an additional filing with its number", [](CertificateReturnEntry& e) {
             // The mark and the number go together: the mark alone is refused with 11014.
             e.additional = true;
             e.boxes[E::BoxAdditionalNumber] = QStringLiteral("2");
         }},
        {"a surcharge with separators",
         [](CertificateReturnEntry& e) { e.boxes[E::BoxSurcharge] = QStringLiteral("1,000.5"); }},
        {"no filing date", [](CertificateReturnEntry& e) { e.boxes[E::BoxPrintDate] = QString(); }},
    };
    const std::vector<returns::SaveRule> rules = CertificateReturnSaveRules();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CertificateReturnEntry e;
        c.change(e);
        // An empty optional means that no rule objected.
        EXPECT_FALSE(returns::FirstRefusal(rules, e.entry()).has_value());
    }
}
