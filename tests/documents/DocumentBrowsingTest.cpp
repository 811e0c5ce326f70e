// The document windows browse their documents in the order they were
// entered, whatever their numbers.
#include "DocumentTestSupport.h"

#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmReceipt.h"

#include <functional>

using namespace doctest;

namespace {

struct DocumentBrowsing : EngineDocumentFixture {};

}  // namespace

TEST_P(DocumentBrowsing, TheWindowsBrowseInTheOrderOfEntry)
{
    struct Kind {
        const char* name;
        const char* insert;  // one header with the number as its only parameter
        std::function<DocumentEditor&()> open;
    };
    const Kind kinds[] = {
        {"invoice", "INSERT INTO Invoice (InvoiceNo, InvoiceName) VALUES (?, 'ลูกค้า')",
         [this]() -> DocumentEditor& { return window<frmInvoice>(); }},
        {"receipt", "INSERT INTO Receipt (ReceiptNo, ReceiptName) VALUES (?, 'ลูกค้า')",
         [this]() -> DocumentEditor& { return window<frmReceipt>(); }},
        {"delivery note", "INSERT INTO DeliveryOrder (DeliveryOrderNo, DeliveryOrderName) VALUES (?, 'ลูกค้า')",
         [this]() -> DocumentEditor& { return window<frmDeliveryNote>(); }},
    };
    // Entered out of the order of their numbers, one of them in small letters.
    const QStringList entered = {QStringLiteral("X003"), QStringLiteral("X001"), QStringLiteral("x004"),
                                 QStringLiteral("X002")};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        for (const QString& number : entered)
            gConnection->Execute(QString::fromUtf8(k.insert), {vb::Variant(number)});
        DocumentEditor& w = k.open();
        QStringList shown{w.txtFieldData(0).Text()};
        for (int i = 1; i < entered.size(); ++i) {
            click(w, QStringLiteral("NextRecord"));
            shown << w.txtFieldData(0).Text();
        }
        EXPECT_EQ(shown, entered);
        click(w, QStringLiteral("FirstRecord"));
        EXPECT_EQ(w.txtFieldData(0).Text(), entered.first());
        click(w, QStringLiteral("LastRecord"));
        EXPECT_EQ(w.txtFieldData(0).Text(), entered.last());
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentBrowsing, bothEngines(), engineCaseName);
