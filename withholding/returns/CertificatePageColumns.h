#pragma once

#include "core/returns/AttachmentPageRecordset.h"

#include <QString>

#include <utility>
#include <vector>

// The attachment pages' columns the certificate returns (PND3, PND53) have
// in common; each return lists its own page shape from them.
namespace returnpages {

// Three income lines a payee.
constexpr int LinesPerPayee = 3;

// id, vat_id (20), branch_id (the branch number's cells) and gid.
std::vector<returns::PageColumn> pageColumns();
// gid, pthname (`nameSize`), pthvatid (10), pthcardid (20) and pthaddr
// (`addressSize`).
std::vector<returns::PageColumn> payeeColumns(int nameSize, int addressSize);
// typedate (20), typedetail (50), typerate, typeamount, typepase and
// typecase (10).
std::vector<returns::PageColumn> incomeLineColumns();
// typeamountsum, typepasesum, pay_day, pay_month (20), pay_year, pay_name
// (100) and pay_position (50).
std::vector<returns::PageColumn> footColumns();
// The income into typeamountsum, the tax into typepasesum.
std::vector<std::pair<QString, QString>> pageSums();

}  // namespace returnpages
