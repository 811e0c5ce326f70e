/*
 * Exercises the storage of VAT lines and the reading of the company's data directly against the
 * database, with no window in between. Lines are saved or inserted under a register number, loaded
 * back and compared for count, order and cell contents. The sales and purchase registers share one
 * store class, set up with different tables, columns and ordering rules, so most tests run for
 * both. Tests that need Null cells or particular company data write them with plain SQL on the
 * shared connection.
 */
#include "VatTestSupport.h"

#include "vat/registerdata/VatCompanySnapshot.h"
#include "vat/registerdata/VatLineStore.h"

namespace vattest {
namespace {

class VatStorage : public EngineVatFixture {
protected:
    // Builds the store for one register: line table, register number column, line number column,
    // value column and ordering rule. The tests depend on the last one, as the two registers place
    // numbers that are no digits differently.
    static VatLineStore store(bool sales)
    {
        return sales ? VatLineStore(QStringLiteral("VatSale_Detail"), QStringLiteral("VatSaleNo"),
                                    QStringLiteral("VatSale_DetailNo"), QStringLiteral("Sale_Total"),
                                    VatLineOrder::Numeric)
                     : VatLineStore(QStringLiteral("Vatbuy_Detail"), QStringLiteral("VatbuyNo"),
                                    QStringLiteral("Vatbuy_DetailNo"), QStringLiteral("buy_Total"),
                                    VatLineOrder::FourDigitText);
    }
    // Makes lines numbered 1 to n whose invoice numbers carry the prefix, so that a test can tell
    // which save a loaded row came from: lines(3, "OLD") gives OLD1, OLD2 and OLD3. With n = 0 the
    // list is empty.
    static std::vector<VatLine> lines(int n, const char* prefix)
    {
        std::vector<VatLine> out;
        for (int i = 1; i <= n; ++i) {
            VatLine l;
            l.lineNo = QString::number(i);
            l.invoiceNo = QString::fromLatin1(prefix) + QString::number(i);
            l.value = QStringLiteral("1,000.00");
            l.vat = QStringLiteral("70.00");
            out.push_back(l);
        }
        return out;
    }
};

TEST_P(VatStorage, ASaveLeavesExactlyTheGridsLinesInBothRegisters)
{
    // The pairs cover a save that shrinks the register, one that grows it and one over nothing. 12
    // to 11 adds two-digit numbers, where text order and number order part.
    struct Case {
        int stored;
        int saved;
    } cases[] = {{5, 3}, {12, 11}, {2, 4}, {0, 1}};
    for (bool sales : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1: %2 over %3").arg(sales ? "sales" : "purchase").arg(c.saved).arg(c.stored)
                             .toStdString());
            const VatLineStore s = store(sales);
            s.save(QStringLiteral("7"), lines(c.stored, "OLD"));
            // A neighbouring register is stored between the two saves, so a save that clears or
            // overwrites by line number alone would be caught.
            s.save(QStringLiteral("8"), lines(2, "OTHER"));
            s.save(QStringLiteral("7"), lines(c.saved, "NEW"));
            const std::vector<VatLine> back = s.load(QStringLiteral("7"));
            ASSERT_EQ(int(back.size()), c.saved);
            for (int i = 0; i < c.saved; ++i) {
                EXPECT_EQ(back[size_t(i)].lineNo, QString::number(i + 1));
                EXPECT_EQ(back[size_t(i)].invoiceNo, QStringLiteral("NEW%1").arg(i + 1));
            }
            // Saving again adds nothing; the other register keeps its lines.
            s.save(QStringLiteral("7"), back);
            EXPECT_EQ(int(s.load(QStringLiteral("7")).size()), c.saved);
            EXPECT_EQ(s.load(QStringLiteral("8")).size(), 2u);
            // Both registers are emptied so that the next pair starts without leftovers.
            s.remove(QStringLiteral("7"));
            s.remove(QStringLiteral("8"));
        }
    }
}

TEST_P(VatStorage, LinesOneToTwelveLoadInNumericOrderInBothRegisters)
{
    for (bool sales : {true, false}) {
        SCOPED_TRACE(sales ? "sales" : "purchase");
        // Stored in text order: 1, 10, 11, 12, 2, ...
        QStringList numbers;
        for (int i = 1; i <= 12; ++i)
            numbers << QString::number(i);
        // QStringList sorts as text, which puts 10, 11 and 12 before 2. If load returned the rows
        // as they were inserted, the order check below would fail.
        numbers.sort();
        for (const QString& n : numbers) {
            // The rows are inserted directly and not through save, so the cells not named here
            // stay Null, which the loop below relies on.
            gConnection->Execute(sales ? QStringLiteral("INSERT INTO VatSale_Detail (VatSaleNo, VatSale_DetailNo, "
                                                        "TaxInvoiceNo) VALUES ('1', ?, ?)")
                                       : QStringLiteral("INSERT INTO VatBuy_Detail (VatbuyNo, Vatbuy_DetailNo, "
                                                        "TaxInvoiceNo) VALUES ('1', ?, ?)"),
                                 {n, QStringLiteral("T") + n});
        }
        QStringList order;
        for (const VatLine& l : store(sales).load(QStringLiteral("1"))) {
            order << l.lineNo;
            // Lines stored before the upgrade: Null cells read empty.
            EXPECT_TRUE(l.partnerTaxId.isEmpty() && l.partnerBranch.isEmpty() && l.vat.isEmpty());
        }
        EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12"));
    }
}

TEST_P(VatStorage, LinesOfEqualKeysLoadTheSameWhateverTheOrderTheyWereStoredIn)
{
    // "01" and "1" are one key, and so are the texts that are no number in
    // the numeric register: they go in the text order of their numbers.
    const QStringList storedOrders[] = {{"1", "b", "01", "a", "2"}, {"2", "a", "01", "b", "1"}};
    for (bool sales : {true, false}) {
        // Two opposite storing orders must load alike. If equal keys were left in the order the
        // database returns them, "01" and "1" would change places between the two rounds.
        for (const QStringList& stored : storedOrders) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(sales ? "sales" : "purchase", stored.join(QLatin1Char(',')))
                             .toStdString());
            std::vector<VatLine> lines;
            for (const QString& n : stored)
                lines.push_back(VatLine{n, QStringLiteral("T") + n, {}, {}, {}, {}, {}, {}});
            store(sales).save(QStringLiteral("1"), lines);
            QStringList order;
            for (const VatLine& l : store(sales).load(QStringLiteral("1")))
                order << l.lineNo;
            // In the sales register texts that are no number come before all numbers; in the
            // purchase register they come after them. In both, "01" stands before its equal "1"
            // because its text is smaller.
            EXPECT_EQ(order.join(QLatin1Char(',')), sales ? QStringLiteral("a,b,01,1,2") : QStringLiteral("01,1,2,a,b"));
        }
    }
}

// Lines stored far out of their order come in it, each with its own
// cells, however the rows have to be moved to get there.
TEST_P(VatStorage, ScrambledLinesLoadInOrderWithTheirOwnCells)
{
    constexpr int kLines = 41;  // a prime: i * step mod 41 visits every line
    for (bool sales : {true, false}) {
        for (int step : {1, 7, 40}) {
            SCOPED_TRACE(QStringLiteral("%1, stored by steps of %2").arg(sales ? "sales" : "purchase").arg(step)
                             .toStdString());
            std::vector<VatLine> stored;
            for (int i = 0; i < kLines; ++i) {
                const QString n = QString::number(i * step % kLines + 1);
                stored.push_back(VatLine{n, QStringLiteral("T") + n, QStringLiteral("รายการ ") + n, {},
                                         QStringLiteral("1,000.00"), {}, QStringLiteral("0105559876543"), {}});
            }
            store(sales).save(QStringLiteral("1"), stored);
            const std::vector<VatLine> back = store(sales).load(QStringLiteral("1"));
            // The size is asserted and not just expected, because the loop below indexes up to
            // kLines.
            ASSERT_EQ(int(back.size()), kLines);
            for (int i = 0; i < kLines; ++i) {
                const VatLine& l = back[size_t(i)];
                const QString n = QString::number(i + 1);
                EXPECT_EQ(l.lineNo, n);
                // Invoice number and detail are built from the line number, so a cell left behind
                // when its row was moved shows up as a mismatch.
                EXPECT_EQ(l.invoiceNo, QStringLiteral("T") + n);
                EXPECT_EQ(l.detail, QStringLiteral("รายการ ") + n);
                EXPECT_EQ(l.partnerTaxId, QStringLiteral("0105559876543"));
            }
        }
    }
}

TEST_P(VatStorage, TextsRepeatedFromLineToLineLoadAsStoredAndNullCellsStayNull)
{
    // Each row is set against the one before it: same text, empty text, Null, longer text or
    // shorter text. The last branch is the one above it without its final mark, so a comparison
    // that stops at the shorter length would take them as equal.
    struct Row {
        const char* no;
        const char* date;     // nullptr: Null
        const char* branch;   // nullptr: Null
    } rows[] = {
        {"1", "01/02/2569", "สำนักงานใหญ่"}, {"2", "01/02/2569", "สำนักงานใหญ่"}, {"3", "01/02/2569", ""},
        {"4", nullptr, nullptr},          {"5", "", ""},                     {"6", "02/02/2569", "00001"},
        // The same bytes as above; then a text that starts as the one above
        // does; then the texts of two lines up, not of the one above.
        {"7", "02/02/2569", "00001"},     {"8", "02/02/25691", "0000"},      {"9", "01/02/2569", "สำนักงานใหญ่"},
        {"10", "01/02/2569", "สำนักงานใหญ"},
    };
    // A null pointer becomes a database Null and "" becomes an empty text, so the two cases stay
    // apart on the way in.
    const auto value = [](const char* text) { return text ? vb::Variant(QString::fromUtf8(text)) : vb::Variant(vb::Null); };
    for (const Row& r : rows) {
        gConnection->Execute(QStringLiteral("INSERT INTO VatSale_Detail (VatSaleNo, VatSale_DetailNo, TaxInvoiceNo, "
                                            "TaxInvoiceDate, TaxInvoiceCustBranch) VALUES ('1', ?, 'T', ?, ?)"),
                             {QString::fromUtf8(r.no), value(r.date), value(r.branch)});
    }
    const std::vector<VatLine> back = store(true).load(QStringLiteral("1"));
    ASSERT_EQ(back.size(), std::size(rows));
    for (size_t i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(rows[i].no);
        EXPECT_EQ(back[i].lineNo, QString::fromUtf8(rows[i].no));
        EXPECT_EQ(back[i].date, QString::fromUtf8(rows[i].date ? rows[i].date : ""));
        EXPECT_EQ(back[i].partnerBranch, QString::fromUtf8(rows[i].branch ? rows[i].branch : ""));
        // QString compares a null string equal to an empty one, so the checks above cannot tell
        // them apart and isNull() is needed. In the table a null branch goes with a null date, so
        // one condition covers both.
        if (!rows[i].branch) {
            EXPECT_TRUE(back[i].partnerBranch.isNull());
            EXPECT_TRUE(back[i].date.isNull());
        }
    }
}

TEST_P(VatStorage, TheRefusedLineWriteLeavesTheStoredLines)
{
    const VatLineStore s = store(true);
    s.save(QStringLiteral("1"), lines(3, "OLD"));
    refuse(QStringLiteral("INSERT"), QStringLiteral("VatSale_Detail"), QStringLiteral("disk full"));
    // The failure has to reach the caller, and the three old lines must still be there afterwards,
    // even though a save replaces what was stored.
    EXPECT_ANY_THROW(s.save(QStringLiteral("1"), lines(2, "NEW")));
    EXPECT_EQ(s.load(QStringLiteral("1")).size(), 3u);
}

TEST_P(VatStorage, TheCompanyAddressJoinsByEachRegistersRule)
{
    // "set" is the assignment part of an UPDATE; "sales" and "purchase" are the addresses each
    // rule must make of it. With part 2 alone the purchase rule keeps the blank in front of it,
    // while the sales rule starts without one. Both rules skip a Null part together with its
    // blank, but an empty part still adds its own, hence the two blanks in "A  B".
    struct Case {
        const char* name;
        const char* set;
        const char* sales;
        const char* purchase;
    } cases[] = {
        {"parts 1 and 3, postcode, phone",
         "COMPANY_ADDR1 = 'A', COMPANY_ADDR3 = 'B', COMPANY_POSTCODE = 'C', COMPANY_PHONE = 'D'", "A B C โทร D",
         "A B C โทร D"},
        {"part 2 alone", "COMPANY_ADDR2 = 'B'", "B", " B"},
        {"an empty part adds its blank", "COMPANY_ADDR1 = 'A', COMPANY_ADDR2 = '', COMPANY_ADDR3 = 'B'", "A  B",
         "A  B"},
        {"nothing", "COMPANY_NAME = COMPANY_NAME", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything the address is made of is set to Null first, so a case cannot inherit parts
        // from the one before it. The "nothing" case then assigns the name to itself, because an
        // UPDATE needs at least one assignment.
        gConnection->Execute(QStringLiteral(
            "UPDATE Company SET COMPANY_ADDR1 = NULL, COMPANY_ADDR2 = NULL, COMPANY_ADDR3 = NULL, COMPANY_ADDR4 = NULL, "
            "COMPANY_ADDR5 = NULL, COMPANY_ADDR6 = NULL, COMPANY_ADDR7 = NULL, COMPANY_ADDR8 = NULL, COMPANY_ADDR9 = "
            "NULL, COMPANY_ADDR10 = NULL, COMPANY_POSTCODE = NULL, COMPANY_PHONE = NULL"));
        gConnection->Execute(QStringLiteral("UPDATE Company SET ") + QString::fromUtf8(c.set));
        const auto sales = VatCompanySnapshot::read(VatAddressJoin::Sales);
        const auto purchase = VatCompanySnapshot::read(VatAddressJoin::Purchase);
        ASSERT_TRUE(sales && purchase);
        EXPECT_EQ(sales->address, QString::fromUtf8(c.sales));
        EXPECT_EQ(purchase->address, QString::fromUtf8(c.purchase));
        // The parts count from 0, so index 1 is COMPANY_ADDR2, which has text in one case only.
        EXPECT_TRUE(sales->addressParts[1].isEmpty() || std::string(c.name) == "part 2 alone");
    }
    const auto s = VatCompanySnapshot::read(VatAddressJoin::Sales);
    EXPECT_EQ(s->name, QStringLiteral("บริษัท ทดสอบ จำกัด"));
    EXPECT_EQ(s->branchName, QStringLiteral("สำนักงานใหญ่"));
    gConnection->Execute(QStringLiteral("DELETE FROM Company"));
    // With no company row the read gives back nothing at all, not a snapshot with empty fields, so
    // a caller must test the result before using it.
    EXPECT_FALSE(VatCompanySnapshot::read(VatAddressJoin::Sales));
}

INSTANTIATE_TEST_SUITE_P(Engines, VatStorage, bothEngines(), engineCaseName);

}  // namespace
}  // namespace vattest
