#pragma once

#include "core/returns/AttachmentPageRecordset.h"
#include "core/returns/CoverFiller.h"

// The PND53 attachment pages: seven entries a page, three income lines an
// entry (a certificate of more lines goes on in the entries after its
// first, each repeating its payee), 216 columns (id, vat_id, branch_id, gid; per slot gid, pthname,
// pthvatid, pthcardid, pthaddr and per line typedate, typedetail,
// typerate, typeamount/typeamountc, typepase/typepasec, typecase; then
// typeamountsum/c, typepasesum/c, pay_day, pay_month, pay_year, pay_name,
// pay_position). Names and addresses take 300 characters; the last line of
// slots 6 and 7 has the form's wider income-type box (60).
const returns::AttachmentPageShape& pnd53PageShape();

// The payee's identifier of an entry: the identity number into
// `pthcardid` when it is 13 characters long, else the tax id into
// `pthvatid` when it is exactly 10; the other column, and both when
// neither length fits, stay without value.
void Pnd53PayeeIds(returns::ColumnValues& entry, const QString& vatId, const QString& cardId);

// The `branch_id` of the PND53 pages: the branch box's text unchanged
// ("1" stays "1", an empty branch stays empty). A text longer than the
// form's five cells gives the null text: the caller leaves `branch_id`
// unwritten rather than print a cut number.
QString Pnd53BranchId(const QString& branch);

// The return's boxes that every page repeats.
struct Pnd53PageBoxes {
    QString vatId;        // PUHARK_VATID
    QString branch;       // PUHARK_BRANCH
    QString printDate;    // PRINT_DATE, "dd/mm/yyyy" (a "-" counts as "/")
    QString payName;      // PAY_NAME
    QString payPosition;  // PAY_POSITION
};

// The values of every page row from those boxes: vat_id, branch_id (by
// Pnd53BranchId), the filing date's pay_day, pay_month and pay_year, and
// the signer. A filing date that does not split into day, month and year
// raises error 13 naming it: the pages are not built.
returns::ColumnValues Pnd53PageValues(const Pnd53PageBoxes& boxes);

// The PND53 cover: the withholder, the branch as typed (TextBranch), the
// four amounts (no amount in Thai words), the filing date and signer, the
// tax id's cells, the remittance ticks PicMT3, PicMT65 and PicMT69 (MT3,
// MT65, MT69), the filing and month ticks, the additional filing's
// number, and the counts with the attached-pages box (PicAttached), read
// from the sources Pnd53PayeeCount (the entries the pages number) and
// Pnd53PageCount (pages of seven entries).
const returns::CoverTable& pnd53CoverTable();
inline const QString Pnd53PayeeCount = QStringLiteral("entryCount");
inline const QString Pnd53PageCount = QStringLiteral("pages");
