#pragma once

#include "core/returns/AttachmentPageRecordset.h"
#include "core/returns/CoverFiller.h"

// The PND3 attachment pages: six entries a page, three income lines an
// entry (a certificate of more lines goes on in the entries after its
// first, each repeating its payee), 187 columns (id, vat_id, branch_id, gid; per slot gid, pthname,
// pthvatid, pthcardid, pthaddr and per line typedate, typedetail,
// typerate, typeamount/typeamountc, typepase/typepasec, typecase; then
// typeamountsum/c, typepasesum/c, pay_day, pay_month, pay_year, pay_name,
// pay_position).
const returns::AttachmentPageShape& pnd3PageShape();

// The payee's ids on a PND3 page: a 13-character identity number goes in
// pthcardid with an empty pthvatid; otherwise the tax id goes in
// pthvatid with an empty pthcardid. Both columns are always written.
void Pnd3PayeeIds(returns::ColumnValues& entry, const QString& vatId, const QString& cardId);

// The `branch_id` of the PND3 pages from the branch box's text: 1 to 4
// characters are zero-filled to the form's five cells ("12" gives "00012",
// a stored "0012" "00012"), 5 stand as they are, an empty branch stays
// empty. A longer branch gives the null text: the caller leaves
// `branch_id` unwritten (Null) on every page.
QString Pnd3BranchId(const QString& branch);

// The PND3 cover: its objects, each with its source and rule. Sources are
// the PND3 columns (PUHARK, PUHARK_ADDR1..12, PUHARK_VATID, PUHARK_BRANCH,
// TYPE1, TYPE2, TYPE2_DETAIL, MT3, MT48, MT50, INCOME_TOTAL, VAT_TOTAL,
// MONEY_OTHER, VAT_OTHER_TOTAL, PND_MONTH, PND_YEAR, PRINT_DATE, PAY_NAME,
// PAY_POSITION) and two counts, Pnd3PayeeCount (the entries the pages
// number) and Pnd3PageCount.
const returns::CoverTable& pnd3CoverTable();
inline const QString Pnd3PayeeCount = QStringLiteral("entryCount");
inline const QString Pnd3PageCount = QStringLiteral("pages");
