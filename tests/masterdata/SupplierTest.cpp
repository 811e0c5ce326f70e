// The supplier window: the customer window's twin, with its tax-id checks
// made before the write.
#include "MasterDataTestSupport.h"

#include "masterdata/windows/frmSupplier.h"

using namespace mastertest;

namespace {

struct Supplier : EngineMasterDataFixture {};

const QString kSupplierTable = QStringLiteral("SUPPLIER");

}  // namespace

TEST_P(Supplier, ChecksBeforeTheSave)
{
    const Typed valid = {{1, QStringLiteral("ห้างหุ้นส่วน สมบูรณ์")}, {2, QStringLiteral("นนทบุรี")}};
    checkSaves<frmSupplier>(
        kSupplierTable, {}, valid,
        {
            // Nothing malformed is stored first and told of afterwards.
            {"a tax id of five digits", {{7, QStringLiteral("12345")}}, "11027"},
            {"a tax id with letters", {{7, QStringLiteral("A103544001234")}}, "11006"},
            {"no tax id", {{7, QString()}}, nullptr},
            {"a tax id of thirteen digits", {{7, QStringLiteral("0103544001234")}}, nullptr},
            // The controller's test pairs each box with the label of its index.
            {"no code", {{0, QString()}}, "10038"},
            {"no name", {{1, QString()}}, "10036"},
            {"no address", {{2, QString()}}, "10036"},
        });
}

TEST_P(Supplier, TheTaxIdTakesThirteenCharacters)
{
    reset(kSupplierTable);
    frmSupplier& w = window<frmSupplier>();
    EXPECT_EQ(w.txtFieldData(7).MaxLength(), 13);
    EXPECT_EQ(w.txtFieldData(8).MaxLength(), 250);
}

// A stored code takes a typed one that differs from it in letter case
// only: blanks and punctuation make another code, on either engine.
TEST_P(Supplier, CodesDifferingInBlanksOrPunctuationAreNotTaken)
{
    const struct {
        const char* code;
        bool taken;
    } cases[] = {
        {"S-01", false}, {"S 01", false}, {"s01", true}, {"AB1", false}, {"ab-1", true},
    };
    const QStringList rows{QStringLiteral("'S01', 'ร้าน ก', 'กรุงเทพฯ', NULL, NULL, NULL, NULL, NULL, NULL"),
                           QStringLiteral("'AB-1', 'ร้าน ข', 'กรุงเทพฯ', NULL, NULL, NULL, NULL, NULL, NULL")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        reset(kSupplierTable, rows);
        frmSupplier& w = window<frmSupplier>();
        click(w, QStringLiteral("Add"));
        type(w, {{0, QString::fromUtf8(c.code)}, {1, QStringLiteral("ร้าน ค")}, {2, QStringLiteral("นนทบุรี")}});
        msgs.answer(vb::vbNo);
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(msgs.shown().size(), c.taken ? 1u : 0u);
        EXPECT_EQ(rowCount(kSupplierTable), c.taken ? 2 : 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Supplier, bothEngines(), engineCaseName);
