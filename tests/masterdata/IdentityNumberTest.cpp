// Identity numbers are digits: every box of a tax id, identity-card number
// or social-security account refuses texts that read as numbers but are
// not plain digits, with its window's own message, and keeps the order of
// the window's checks.

#include "MasterDataTestSupport.h"

#include "NotDigitsTexts.h"
#include "masterdata/windows/frmCustomer.h"
#include "masterdata/windows/frmEmployee.h"
#include "masterdata/windows/frmPuTukHark.h"
#include "masterdata/windows/frmSupplier.h"
#include "masterdata/windows/frmdoTran.h"


using namespace mastertest;

namespace {

// Tries texts that are not plain digits in the identity boxes of five windows, on each engine. The
// test names a window's table, a valid record and its boxes with the message each should give;
// check() turns these into one save case per box and text, adds the record as it stands, and hands
// the list to checkSaves. A new identity box needs only another pair in its window's list.
struct IdentityNumbers : EngineMasterDataFixture {
    // Each bad text in each of the boxes is refused with the box's message;
    // the valid record is saved.
    template <class W>
    void check(const QString& table, const Typed& valid, const std::vector<std::pair<int, const char*>>& boxes)
    {
        std::vector<SaveCase> cases;
        std::vector<std::string> names;
        // The cases keep c_str() pointers into these strings, so the vector must not reallocate:
        // short strings hold their characters inside the object, and moving them would leave the
        // pointers dangling. Two boxes reserve twice the number of texts, exactly what the loops
        // add; a further name needs a larger reserve.
        names.reserve(boxes.size() * std::size(kNotDigits));
        for (const auto& [box, message] : boxes) {
            for (const char* text : kNotDigits) {
                names.push_back("box " + std::to_string(box) + " holding \"" + text + "\"");
                cases.push_back({names.back().c_str(), {{box, QString::fromLatin1(text)}}, message});
            }
        }
        // A null message expects the save to succeed, which shows that the refusals came from the
        // replaced text and not from the rest of the record.
        cases.push_back({"the valid record", {}, nullptr});
        checkSaves<W>(table, {}, valid, cases);
    }
};

}  // namespace

TEST_P(IdentityNumbers, CustomerSupplierAgentPayeesAndEmployee)
{
    {
        SCOPED_TRACE("customer");
        check<frmCustomer>(QStringLiteral("CUSTOMER"),
                           {{0, QStringLiteral("0020")}, {1, QStringLiteral("ร้าน ง")}, {2, QStringLiteral("ลำปาง")},
                            {5, QStringLiteral("0105551234567")}},
                           {{5, "11006"}});
    }
    {
        SCOPED_TRACE("supplier");
        check<frmSupplier>(QStringLiteral("SUPPLIER"),
                           {{1, QStringLiteral("ห้างหุ้นส่วน สมบูรณ์")}, {2, QStringLiteral("นนทบุรี")},
                            {7, QStringLiteral("0103544001234")}},
                           {{7, "11006"}});
    }
    {
        SCOPED_TRACE("agent");
        // The agent's tax id answers with 11002, where the customer's and the supplier's give
        // 11006.
        check<frmdoTran>(QStringLiteral("DOTRAN"),
                         {{1, QStringLiteral("0105536001234")}, {2, QStringLiteral("สำนักงานบัญชี ตรงเวลา")}},
                         {{1, "11002"}});
    }
    {
        SCOPED_TRACE("payees");
        // Two numbers with separate messages: box 2 holds ten digits and answers 11006, box 3
        // holds thirteen and answers 11071.
        check<frmPuTukHark>(QStringLiteral("PUTUKHARK"),
                            {{1, QStringLiteral("บริษัท ขนส่งด่วน จำกัด")}, {2, QStringLiteral("0105547012")},
                             {3, QStringLiteral("0105547012345")}, {4, QStringLiteral("กรุงเทพฯ")}},
                            {{2, "11006"}, {3, "11071"}});
    }
    {
        SCOPED_TRACE("employee");
        // Box 4 is filled although a save can do without it, so both numbers start out valid. Box
        // 0 is left out because Add fills in the next code and locks it.
        check<frmEmployee>(QStringLiteral("EMPLOYEE"),
                           {{1, QStringLiteral("นายสมชาย ใจดี")}, {2, QStringLiteral("กรุงเทพฯ")},
                            {3, QStringLiteral("3100500123456")}, {4, QStringLiteral("3100500123")},
                            {5, QStringLiteral("พนักงานบัญชี")}, {6, QStringLiteral("18500")}, {9, QStringLiteral("350")}},
                           {{4, "11006"}, {3, "11010"}});
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, IdentityNumbers, bothEngines(), engineCaseName);
