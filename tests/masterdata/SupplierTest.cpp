// The supplier window: the customer window's twin, with its tax-id checks
// made before the write.
#include "MasterDataTestSupport.h"

#include "masterdata/frmSupplier.h"

using namespace mastertest;

namespace {

struct Supplier : EngineMasterDataFixture {};

const QString kTable = QStringLiteral("SUPPLIER");

}  // namespace

TEST_P(Supplier, ChecksBeforeTheSave)
{
    const Typed valid = {{1, QStringLiteral("ห้างหุ้นส่วน สมบูรณ์")}, {2, QStringLiteral("นนทบุรี")}};
    checkSaves<frmSupplier>(
        kTable, {}, valid,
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
    reset(kTable);
    frmSupplier& w = window<frmSupplier>();
    EXPECT_EQ(w.txtFieldData(7).MaxLength(), 13);
    EXPECT_EQ(w.txtFieldData(8).MaxLength(), 250);
}

INSTANTIATE_TEST_SUITE_P(Engines, Supplier, bothEngines(), engineCaseName);
