#pragma once

#include <QString>

#include <functional>
#include <vector>

// The saved returns that hold a certificate. A return lists the
// certificates flagged for its form whose withholding date falls in its
// month, and holds those ticked at its save by link rows: PND3 and PND53
// in PND_DETAIL, told apart by PND_TYPE; a later return in PND_DETAIL or
// in a detail table of its own. Each such return is one row of Kinds().
//
// A held certificate is what the return's stored totals, its print and its
// file were made from: it may not be deleted, nor changed so that the
// return would no longer list it. Every value reaches the database as a
// bound parameter; the tables and columns are the rows' own names.
namespace certholders {

// One kind of return that links certificates.
struct Kind {
    QString form;         // as messages name it: "ภ.ง.ด.3"
    QString flagColumn;   // the certificates' flag listing them on it: "P3"
    QString headerTable;  // its saved returns: ID, PND_MONTH, PND_YEAR
    QString linkTable;    // its link rows
    QString linkType;     // the value of typeColumn in its rows; empty for a table of its own
    QString typeColumn = QStringLiteral("PND_TYPE");
    QString returnColumn = QStringLiteral("PND_ID");
    QString certificateColumn = QStringLiteral("BIHARKNATIJAI_ID");
};

// Every kind, in the order of the forms.
const std::vector<Kind>& Kinds();
// The kind whose links carry `linkType` ("PND3"); raises when there is none.
const Kind& KindOf(const QString& linkType);

// A saved return holding the certificate.
struct Holder {
    const Kind* kind = nullptr;
    QString number;  // the return's ID
    QString month;   // PND_MONTH as stored ("3")
    QString year;    // PND_YEAR ("2567")

    // "ภ.ง.ด.3 เดือนมีนาคม ปี 2567 เลขที่ 4"
    QString describe() const;
};

// The saved returns, of every kind, that hold the certificate with this
// book and number; a link whose return is gone holds nothing.
std::vector<Holder> Holders(const QString& book, const QString& number);

// The certificate as a save would store it: its withholding date and its
// flags by column.
struct Placing {
    QString withholdingDate;
    std::function<QString(const QString& flagColumn)> flag;
};
// The holders that would no longer list the certificate so placed: its
// flag for their form is no longer "1", or its date (read as a date of the
// calendar) falls in another month or year.
std::vector<Holder> HoldersLeft(const std::vector<Holder>& holders, const Placing& placing);

// The holders one a line, for a message.
QString Describe(const std::vector<Holder>& holders);

}  // namespace certholders
