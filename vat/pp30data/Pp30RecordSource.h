#pragma once

#include <QString>
#include <QStringList>

// The rows a PP30 window browses: the 54 columns of `PP30` its boxes are
// bound to, box i to column i, in the order of year, month and the month
// of the filing date. The filing date's month is the month part of its
// "dd/mm/yyyy" text read as a number, so any stored text orders (a date
// such as 29/02/2567, which no Christian calendar holds, included).
namespace pp30record {

const QStringList& columns();
QString recordSource();

}  // namespace pp30record
