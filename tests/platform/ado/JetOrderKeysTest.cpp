// The sort keys the translator writes for PostgreSQL when it knows which
// columns never hold Null: such a key goes without NULLS FIRST / NULLS
// LAST, so that the server reads the rows in order from the key's index,
// and keys after a table's sole primary key are left out; every other key
// keeps Null lowest, as on SQLite.

#include "platform/ado/JetSchemaFacts.h"
#include "platform/ado/JetTokenStream.h"
#include "platform/ado/JetTokenizer.h"
#include "platform/ado/JetTranslator.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Invoice(InvoiceId key, InvoiceNo), ItemInvoice(ItemId key, InvoiceNo),
// CUSTOMER(CUSTOMER_NO NOT NULL, NAME): what the shipped schema declares.
class ShippedFacts final : public ado::JetSchemaFacts {
public:
    quint64 stamp() override { return 1; }
    bool notNull(const QString& table, const QString& column) override
    {
        return m_notNull.contains(table.toLower() + QLatin1Char('.') + column.toLower());
    }
    bool soleKey(const QString& table, const QString& column) override
    {
        return m_keys.contains(table.toLower() + QLatin1Char('.') + column.toLower());
    }

private:
    QSet<QString> m_keys{QStringLiteral("invoice.invoiceid"), QStringLiteral("iteminvoice.itemid")};
    QSet<QString> m_notNull{QStringLiteral("invoice.invoiceid"), QStringLiteral("iteminvoice.itemid"),
                            QStringLiteral("customer.customer_no")};
};

QString translated(const char* jet, ado::JetSchemaFacts* facts)
{
    ado::JetTokenStream tokens(ado::JetTokenizer::tokenize(QString::fromUtf8(jet)));
    return ado::JetTranslator(tokens, ado::SqlTarget::Postgres, facts).statement();
}

struct Case {
    const char* jet;
    const char* postgres;
};

TEST(JetOrderKeys, AKeyThatNeverHoldsNullGoesAsItsIndexReadsIt)
{
    const Case cases[] = {
        // The invoice window's source: the sole key alone orders every row.
        {"SELECT InvoiceNo FROM Invoice ORDER BY InvoiceId, InvoiceNo",
         R"(SELECT "invoiceno" FROM "invoice" ORDER BY "invoiceid")"},
        {"SELECT InvoiceNo FROM Invoice ORDER BY InvoiceId DESC, InvoiceNo",
         R"(SELECT "invoiceno" FROM "invoice" ORDER BY "invoiceid" DESC)"},
        // A NOT NULL column that is no key: the keys after it still decide ties.
        {"SELECT NAME FROM CUSTOMER ORDER BY CUSTOMER_NO, NAME",
         R"(SELECT "name" FROM "customer" ORDER BY "customer_no", "name" NULLS FIRST)"},
        {"SELECT NAME FROM CUSTOMER ORDER BY CUSTOMER_NO DESC, NAME DESC",
         R"(SELECT "name" FROM "customer" ORDER BY "customer_no" DESC, "name" DESC NULLS LAST)"},
        // A column that may hold Null keeps Null lowest.
        {"SELECT InvoiceNo FROM Invoice ORDER BY InvoiceNo, InvoiceId",
         R"(SELECT "invoiceno" FROM "invoice" ORDER BY "invoiceno" NULLS FIRST, "invoiceid")"},
        // Qualified by the table's alias, or by its name.
        {"SELECT i.InvoiceNo FROM Invoice AS i ORDER BY i.InvoiceId, i.InvoiceNo",
         R"(SELECT "i"."invoiceno" FROM "invoice" AS "i" ORDER BY "i"."invoiceid")"},
        {"SELECT Invoice.InvoiceNo FROM Invoice ORDER BY Invoice.InvoiceId",
         R"(SELECT "invoice"."invoiceno" FROM "invoice" ORDER BY "invoice"."invoiceid")"},
        // An output column named as the key is what the bare name sorts by.
        {"SELECT InvoiceNo AS InvoiceId FROM Invoice ORDER BY InvoiceId",
         R"(SELECT "invoiceno" AS "invoiceid" FROM "invoice" ORDER BY "invoiceid" NULLS FIRST)"},
        // An expression over the column may be Null.
        {"SELECT InvoiceNo FROM Invoice ORDER BY clng(InvoiceId)",
         R"(SELECT "invoiceno" FROM "invoice" ORDER BY jet_clng("invoiceid") NULLS FIRST)"},
        // An inner join: both sides' keys hold no Null, but neither orders
        // the joined rows alone.
        {"SELECT ItemName FROM Invoice INNER JOIN ItemInvoice ON Invoice.InvoiceNo = ItemInvoice.InvoiceNo "
         "ORDER BY Invoice.InvoiceId, ItemInvoice.ItemId",
         R"(SELECT "itemname" FROM "invoice" INNER JOIN "iteminvoice" ON ("invoice"."invoiceno" = "iteminvoice"."invoiceno") )"
         R"(ORDER BY "invoice"."invoiceid", "iteminvoice"."itemid")"},
        // The outer-joined side reads Null where it has no row.
        {"SELECT ItemName FROM Invoice LEFT JOIN ItemInvoice ON Invoice.InvoiceNo = ItemInvoice.InvoiceNo "
         "ORDER BY Invoice.InvoiceId, ItemInvoice.ItemId",
         R"(SELECT "itemname" FROM "invoice" LEFT OUTER JOIN "iteminvoice" ON ("invoice"."invoiceno" = "iteminvoice"."invoiceno") )"
         R"(ORDER BY "invoice"."invoiceid", "iteminvoice"."itemid" NULLS FIRST)"},
        {"SELECT ItemName FROM ItemInvoice RIGHT JOIN Invoice ON Invoice.InvoiceNo = ItemInvoice.InvoiceNo "
         "ORDER BY ItemInvoice.ItemId, Invoice.InvoiceId",
         R"(SELECT "itemname" FROM "iteminvoice" RIGHT OUTER JOIN "invoice" ON ("invoice"."invoiceno" = "iteminvoice"."invoiceno") )"
         R"(ORDER BY "iteminvoice"."itemid" NULLS FIRST, "invoice"."invoiceid")"},
        // An outer join in parentheses, joined on to another table.
        {"SELECT NAME FROM (Invoice LEFT JOIN ItemInvoice ON Invoice.InvoiceNo = ItemInvoice.InvoiceNo) "
         "INNER JOIN CUSTOMER ON Invoice.InvoiceName = CUSTOMER.NAME ORDER BY ItemInvoice.ItemId, CUSTOMER.CUSTOMER_NO",
         R"(SELECT "name" FROM ("invoice" LEFT OUTER JOIN "iteminvoice" ON ("invoice"."invoiceno" = "iteminvoice"."invoiceno")) )"
         R"(INNER JOIN "customer" ON ("invoice"."invoicename" = "customer"."name") )"
         R"(ORDER BY "iteminvoice"."itemid" NULLS FIRST, "customer"."customer_no")"},
        // A bare name among several tables: which one the server takes is its own affair.
        {"SELECT ItemName FROM Invoice, ItemInvoice ORDER BY ItemId",
         R"(SELECT "itemname" FROM "invoice", "iteminvoice" ORDER BY "itemid" NULLS FIRST)"},
        // A column of a subquery in FROM may be anything.
        {"SELECT * FROM (SELECT InvoiceId FROM Invoice) ORDER BY InvoiceId",
         R"(SELECT * FROM (SELECT "invoiceid" FROM "invoice") AS jet_derived1 ORDER BY "invoiceid" NULLS FIRST)"},
        // A subquery's keys are its own tables'.
        {"SELECT InvoiceNo FROM Invoice WHERE InvoiceNo = (SELECT TOP 1 InvoiceNo FROM ItemInvoice ORDER BY ItemId DESC)",
         R"(SELECT "invoiceno" FROM "invoice" WHERE ("invoiceno" = (SELECT "invoiceno" FROM "iteminvoice" )"
         R"(ORDER BY "itemid" DESC LIMIT 1)))"},
        // Grouped rows: the key is kept with the keys after it.
        {"SELECT InvoiceId, count(*) FROM Invoice GROUP BY InvoiceId ORDER BY InvoiceId, count(*)",
         R"(SELECT "invoiceid", count(*) AS "expr1000" FROM "invoice" GROUP BY "invoiceid" ORDER BY "invoiceid", count(*) NULLS FIRST)"},
    };
    ShippedFacts facts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jet);
        EXPECT_EQ(translated(c.jet, &facts).toStdString(), c.postgres);
    }
    // Without facts every key keeps Null lowest.
    EXPECT_EQ(translated("SELECT InvoiceNo FROM Invoice ORDER BY InvoiceId, InvoiceNo DESC", nullptr).toStdString(),
              R"(SELECT "invoiceno" FROM "invoice" ORDER BY "invoiceid" NULLS FIRST, "invoiceno" DESC NULLS LAST)");
}

TEST(JetOrderKeys, KeysAfterTheSoleKeyStayWhenOneTakesAParameter)
{
    // Left out, the key's "?" would shift the numbers of the values bound.
    ShippedFacts facts;
    const QString sql = translated("SELECT InvoiceNo FROM Invoice WHERE Type = ? ORDER BY InvoiceId, InvoiceNo = ?", &facts);
    EXPECT_TRUE(sql.contains(QLatin1String("$2"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QLatin1String(R"(ORDER BY "invoiceid", )"))) << sql.toStdString();
}

}  // namespace
