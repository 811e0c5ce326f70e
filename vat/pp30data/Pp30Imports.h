#pragma once

#include <QString>

// The amounts a PP30 return takes from elsewhere: the month's totals from
// the sales and purchase registers' headers, and the overpaid tax carried
// from the return of the month before. Each import gives the texts for its
// items and the message the window shows, an information box with OK
// titled `MessageTitle`. Month and year are the return's texts ("5",
// "2567"), compared with the stored ones as texts.
namespace pp30imports {

inline const QString MessageTitle = QStringLiteral("ผลการนำเข้าข้อมูล");

enum class Found { None, One, Several, Fault };

// The outcome of an import. On None, One and Several the window writes
// the items' texts ("0.00" unless exactly one row was found); on Several
// it shows the message before writing them, otherwise after. On Fault (a
// month or year that is no number, a stored total that is no amount) it
// shows the message and leaves the items as they are.
struct Import {
    Found found = Found::None;
    QString first;    // item 1, 6 or 10
    QString second;   // item 5 or 7; empty for the carry
    QString message;
    bool messageFirst() const { return found == Found::Several; }
    bool writesItems() const { return found != Found::Fault; }
};

// Items 1 and 5 from `Sale_Total` and `Vat_Total` of the sales register.
Import importVatSaleTotals(const QString& month, const QString& year);
// Items 6 and 7 from `buy_Total` and `Vat_Total` of the purchase register.
Import importVatBuyTotals(const QString& month, const QString& year);
// Item 10 from `Total_OverVat` of the return of the month before (January:
// December of the year before); the messages name that month. A Null or
// empty total reads "0.00".
Import importOverpaidCarry(const QString& month, const QString& year);

}  // namespace pp30imports
