/*
 * Builds SELECT statements as text plus parameter values and runs none of them. Table and column
 * names cannot be bound as parameters, so RequirePlainName checks them before they are joined in.
 */
#include "documents/documentdata/DocumentPickStatements.h"

#include "core/data/sysQueries.h"

namespace docpick {

Statement itemHistory(const QString& lineTable)
{
    RequirePlainName(lineTable);
    return {QStringLiteral("select Itemname,ItemDescription,ItemQuantity,ItemUnitPrice,ItemUOM  from ") + lineTable
                + QStringLiteral("  where itemid in (  SELECT max( ItemId) FROM ") + lineTable
                + QStringLiteral("  group by itemname) "),
            {}};
}

Statement invoiceList(bool newestFirst)
{
    QString sql = QStringLiteral("SELECT InvoiceID,InvoiceNo,InvoiceName FROM Invoice ");
    // Without newestFirst the database chooses the row order.
    if (newestFirst)
        sql += QStringLiteral("order by InvoiceNo desc ");
    return {sql, {}};
}

Statement documentHeader(const QString& table, const QString& numberColumn, const QString& number)
{
    RequirePlainName(table);
    RequirePlainName(numberColumn);
    return {QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" where ") + numberColumn + QStringLiteral(" = ?"),
            {vb::Variant(number)}};
}

Statement storedDocuments(const QString& table, const QString& numberColumn)
{
    RequirePlainName(table);
    RequirePlainName(numberColumn);
    // Numbers compare as text, so "IV67999" comes before "IV671000".
    return {QStringLiteral("select * from ") + table + QStringLiteral("  order by ") + numberColumn
                + QStringLiteral(" desc "),
            {}};
}

}  // namespace docpick
