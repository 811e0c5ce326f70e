// Each document kind's table of columns: every box once, the parts and the
// select list read from it, and what an import or a copy fills taken from
// columns that exist, in the order of their steps.
#include "DocumentTestSupport.h"

#include "core/data/sysQueries.h"
#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmReceipt.h"
#include "documents/quotations/frmPurchaseOrder.h"
#include "documents/quotations/frmQuotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Order = std::vector<QString>;

struct ColumnsKind {
    const char* name;
    DocumentMembers members;
    std::vector<int> required;
    // Source columns that must be filled in this order (where the boxes
    // answer one another).
    Order mustPrecede;
};

std::vector<ColumnsKind> kinds()
{
    return {
        {"invoice", invoiceMembers(), {0, 4, 5, 6}, {"VAT_RATE", "USE_VAT", "InvoiceSale", "SalePercen"}},
        {"receipt", receiptMembers(), {0, 2, 3}, {"SalePercen", "InvoiceSale"}},
        {"delivery note", deliveryNoteMembers(), {0, 3, 7}, {"SalePercen", "InvoiceSale"}},
        {"quotation", quotationMembers(), {0, 1, 2, 7}, {"QuotationSale", "SalePercen"}},
        {"purchase order", purchaseOrderMembers(), {1, 4, 8}, {"USE_VAT", "VAT_RATE", "PurchaseOrderSale", "SalePercen"}},
    };
}

QStringList selected(const DocumentMembers& m)
{
    QString list = m.selectList().trimmed();
    EXPECT_TRUE(list.startsWith(QStringLiteral("SELECT "))) << list.toStdString();
    QStringList names = list.mid(7).split(QLatin1Char(','));
    for (QString& n : names)
        n = n.trimmed();
    return names;
}

std::vector<QString> sources(const std::vector<ColumnToBox>& filled)
{
    std::vector<QString> out;
    for (const auto& [column, box] : filled)
        out.push_back(column);
    return out;
}

}  // namespace

TEST(DocumentColumns, EachKindsTableHasEveryBoxOnceAndEachPartOnce)
{
    for (const ColumnsKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const DocumentMembers& m = kind.members;
        std::vector<int> boxes;
        std::set<DocumentPart> parts;
        for (const DocumentColumn& c : m.columns) {
            SCOPED_TRACE(c.column.toStdString());
            boxes.push_back(c.box);
            EXPECT_NE(c.part, DocumentPart::None);
            EXPECT_TRUE(parts.insert(c.part).second) << "a part shown by two boxes";
            // A required box without its label's code would be refused
            // with a bare column name.
            EXPECT_EQ(c.required, !c.labelCode.isEmpty());
            // The save checks the buyer's name and address alone for being
            // filled; a refusal set on another box would never be shown.
            if (!c.emptyRefusal.isEmpty()) {
                EXPECT_TRUE(c.part == DocumentPart::Name || c.part == DocumentPart::Address);
            }
        }
        std::vector<int> expected(m.columns.size());
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = int(i);
        std::sort(boxes.begin(), boxes.end());
        EXPECT_EQ(boxes, expected);
        EXPECT_EQ(m.boxCount(), int(m.columns.size()));
        EXPECT_EQ(m.requiredBoxes(), kind.required);
        // The boxes every kind labels by its own words.
        for (const DocumentPart part : {DocumentPart::Number, DocumentPart::Date, DocumentPart::Name})
            EXPECT_FALSE(m.caption(part).isEmpty()) << int(part);
        // The number is the key and is always asked for.
        EXPECT_GE(m.boxes().number, 0);
        EXPECT_TRUE(std::count(kind.required.begin(), kind.required.end(), m.boxes().number));
    }
}

TEST(DocumentColumns, TheSelectListNamesEachBoxsColumnAtItsPlace)
{
    for (const ColumnsKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const DocumentMembers& m = kind.members;
        const QStringList names = selected(m);
        ASSERT_EQ(names.size(), m.boxCount());
        for (const DocumentColumn& c : m.columns)
            EXPECT_EQ(names.at(c.box), c.column) << "box " << c.box;
        for (int box : m.requiredBoxes())
            EXPECT_FALSE(names.at(box).isEmpty());
    }
}

TEST(DocumentColumns, StepsFillInTheirOrderWhateverTheRowOrder)
{
    const std::vector<DocumentColumn> columns = {
        {.column = QStringLiteral("A"), .box = 0, .part = DocumentPart::Number, .copied = {QStringLiteral("a"), 3}},
        {.column = QStringLiteral("B"), .box = 2, .part = DocumentPart::DiscountAmount,
         .imported = {QStringLiteral("b"), 1}, .copied = {QStringLiteral("b"), 1}},
        {.column = QStringLiteral("C"), .box = 1, .part = DocumentPart::DiscountPercent,
         .selectOnFocus = true, .copied = {QStringLiteral("c"), 2}},
    };
    EXPECT_EQ(doccolumns::selectList(columns), QStringLiteral("  SELECT A, C, B "));
    EXPECT_EQ(doccolumns::copiedColumns(columns),
              (std::vector<ColumnToBox>{{QStringLiteral("b"), 2}, {QStringLiteral("c"), 1}, {QStringLiteral("a"), 0}}));
    EXPECT_EQ(doccolumns::importedColumns(columns), (std::vector<ColumnToBox>{{QStringLiteral("b"), 2}}));
    const DocumentBoxes b = doccolumns::boxes(columns);
    EXPECT_EQ(b.number, 0);
    EXPECT_EQ(b.discountAmount, 2);
    EXPECT_EQ(b.discountPercent, 1);
    EXPECT_EQ(b.vat, -1);
    EXPECT_TRUE(doccolumns::selectsOnFocus(columns, 1));
    EXPECT_FALSE(doccolumns::selectsOnFocus(columns, 2));
}

// The sources of an import are the invoice's columns, those of a copy the
// kind's own; each kind's steps are 1, 2, ... without a gap, and the boxes
// that answer one another are filled in the order that keeps the source's
// discount and VAT.
struct ColumnSources : doctest::EngineSchemaFixture {};

TEST_P(ColumnSources, ImportsAndCopiesTakeExistingColumnsInTheirSteps)
{
    for (const ColumnsKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const DocumentMembers& m = kind.members;
        for (const DocumentColumn& c : m.columns) {
            SCOPED_TRACE(c.column.toStdString());
            EXPECT_TRUE(CatalogueHasColumn(m.headerTable, c.column));
        }
        const std::vector<ColumnToBox> imported = m.importedColumns();
        const std::vector<ColumnToBox> copied = m.copiedColumns();
        EXPECT_EQ(!imported.empty(), m.import == DocumentImport::FromInvoice);
        EXPECT_EQ(!copied.empty(), m.import == DocumentImport::CopyEarlierInvoice);
        const auto checkSteps = [&m](ColumnSource DocumentColumn::*source, const QString& table) {
            std::vector<int> steps;
            for (const DocumentColumn& c : m.columns) {
                const ColumnSource& from = c.*source;
                if (from.step == 0) {
                    EXPECT_TRUE(from.column.isEmpty()) << c.column.toStdString();
                    continue;
                }
                steps.push_back(from.step);
                EXPECT_TRUE(CatalogueHasColumn(table, from.column)) << table.toStdString() << "."
                                                                    << from.column.toStdString();
            }
            std::sort(steps.begin(), steps.end());
            for (size_t i = 0; i < steps.size(); ++i)
                EXPECT_EQ(steps[i], int(i + 1));
        };
        checkSteps(&DocumentColumn::imported, QStringLiteral("Invoice"));
        checkSteps(&DocumentColumn::copied, m.headerTable);

        const std::vector<QString> order = sources(imported.empty() ? copied : imported);
        std::vector<size_t> places;
        for (const QString& column : kind.mustPrecede) {
            const auto at = std::find(order.begin(), order.end(), column);
            ASSERT_NE(at, order.end()) << column.toStdString();
            places.push_back(size_t(at - order.begin()));
        }
        EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
        // The date box takes today's date in an import, not the invoice's.
        if (!imported.empty()) {
            EXPECT_TRUE(std::count(order.begin(), order.end(), QStringLiteral("InvoiceDate")));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ColumnSources, bothEngines(), engineCaseName);
