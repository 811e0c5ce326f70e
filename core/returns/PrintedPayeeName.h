#pragma once

#include <QString>

namespace reports {
class Report;
}

namespace returns {

// A payee's name as an attachment page prints it: under "ชื่อ" and under
// "ชื่อสกุล". The lines keep the name in one text, so the surname is known
// only for a person's name, one that starts with a title ("นาย",
// "นางสาว", ... as the online-filing file reads them): the title with the
// first word goes under "ชื่อ", every word after it under "ชื่อสกุล"
// ("นางสาวสมศรี ณ อยุธยา": "นางสาวสมศรี" and "ณ อยุธยา"). Any other name
// (a partnership, a group of persons, a name typed without its title)
// stands whole under "ชื่อ". Runs of blanks count as one.
struct PrintedPayeeName {
    QString name;
    QString surname;
};
PrintedPayeeName splitPrintedName(const QString& payee);

// A page layout's name blanks: the section that lays out one page row, the
// row's name column of each slot (`field` and the slot's number: "name1"),
// the slots a page, and the texts of each slot's blanks (`nameObject` and
// `surnameObject` with the slot's number).
struct PayeeNameBlanks {
    QString section;
    QString field;
    int slotCount = 0;
    QString nameObject;
    QString surnameObject;
};

// Fills the name blanks of each page from its row as the page is laid out
// (an empty slot leaves them empty).
void showPayeeNames(reports::Report& pages, const PayeeNameBlanks& blanks);

}  // namespace returns
