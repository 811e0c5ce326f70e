#pragma once

#include <QString>

namespace reports {
class Report;
}

// A payee's name as the PND3 attachment page prints it: under "ชื่อ" and
// under "ชื่อสกุล". The grid keeps the name in one text, so the surname is
// known only for a person's name, one that starts with a title ("นาย",
// "นางสาว", ... as the online-filing file reads them): the title with the
// first word goes under "ชื่อ", every word after it under "ชื่อสกุล"
// ("นางสาวสมศรี ณ อยุธยา": "นางสาวสมศรี" and "ณ อยุธยา"). Any other name
// (a partnership, a group of persons, a name typed without its title)
// stands whole under "ชื่อ". Runs of blanks count as one.
struct Pnd3PrintedName {
    QString name;
    QString surname;
};
Pnd3PrintedName SplitPrintedName(const QString& payee);

// The attachment layout's name blanks of slots 1 to 6: "PayeeName1" ..
// "PayeeName6" and "PayeeSurname1" .. "PayeeSurname6".
inline const QString Pnd3NameObject = QStringLiteral("PayeeName");
inline const QString Pnd3SurnameObject = QStringLiteral("PayeeSurname");

// Fills the name blanks of each page from its row's `pthname1` ..
// `pthname6` as the page is laid out (an empty slot leaves them empty).
void showPayeeNames(reports::Report& pages);
