#pragma once

#include <QString>

namespace reports {
class Report;
}

// A payee's name as the attachment pages print it: under "ชื่อ" and under
// "ชื่อสกุล". The returns keep the name in one text, so the surname is
// known only for a person's name, one that starts with a title ("นาย",
// "นางสาว", ... as returns::nameTitle reads them): the title with the
// first word goes under "ชื่อ", every word after it under "ชื่อสกุล"
// ("นางสาวสมศรี ณ อยุธยา": "นางสาวสมศรี" and "ณ อยุธยา"). Any other name
// (a partnership, a group of persons, a name typed without its title)
// stands whole under "ชื่อ". Runs of blanks count as one.
namespace returns {

struct PrintedName {
    QString name;
    QString surname;
};
PrintedName splitPrintedName(const QString& payee);

// Where a page's payee names come from and go: the page's section (one row
// a page), the slots' name field ("pthname" reads "pthname1" ..), and the
// name and surname texts of each slot ("PayeeName" fills "PayeeName1" ..).
struct PayeeNameSlots {
    QString section;
    QString field;
    int count = 0;
    QString nameObject;
    QString surnameObject;
};

// Fills each slot's name and surname texts from its row's name field as
// each page is laid out (an empty slot leaves them empty).
void showPayeeNames(reports::Report& pages, const PayeeNameSlots& names);

}  // namespace returns
