#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace ado {
class Recordset;
}

// Single-value queries over gConnection. The SQL is the caller's; values
// from users go into it through "?" placeholders and `parameters`.

// Field 0 of the first row; "0" (GetDescription3) or "" (GetDescription2)
// when there is no row, the value is Null, or anything fails.
vb::Variant GetDescription3(const QString& sql, const std::vector<vb::Variant>& parameters = {});
vb::Variant GetDescription2(const QString& sql, const std::vector<vb::Variant>& parameters = {});

// The printed title of a document kind ("invoice", "receipt", "delivery")
// for goods or services ("สินค้า", "บริการ"); " No Header Found" when none.
QString GetHeaderTitle(const QString& formKind, const QString& itemKind);

// COMPANY_VATID of the company row; "" after an error, which is shown.
QString GetCompanyVatId();

// "select * from Company", updatable; the caller closes it.
std::shared_ptr<ado::Recordset> OpenCompanyRecordset();

// gConnection's connection string, with the program folder made current.
QString GetConnectionString();

// Raises 5 unless `name` is a plain table or column name (letters, digits,
// underscores), so a name from code can be spliced into SQL safely.
void RequirePlainName(const QString& name);

// A name handed in by code, checked before it is spliced into SQL: a plain
// name, and a table (and column) the database has (letter case ignored).
bool CatalogueHasColumn(const QString& table, const QString& column);
