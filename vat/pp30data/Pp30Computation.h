#pragma once

#include "core/values/Money.h"

#include <QString>

#include <array>
#include <optional>

// The items of a PP30 return that the computation reads and writes, as the
// texts of their boxes, and the two net-tax boxes. Item n is items[n]
// (1 to 16; index 0 is unused). Amount texts are "#,##0.00" as the boxes
// show them; an entered item may hold anything the user typed.
struct Pp30Items {
    std::array<QString, 17> items;
    bool mustPay = false;   // the box of item 11, "11.ต้องชำระ"
    bool overpaid = false;  // the box of item 12, "12. ชำระเกิน"

    QString& operator[](int item) { return items.at(item); }
    const QString& operator[](int item) const { return items.at(item); }
};

// Why a pass stopped: the item whose text is no amount, and the message
// the window shows before it puts the focus back in that item's box.
struct Pp30Fault {
    int item = 0;
    QString message;
};

// The computation of a PP30 return: items 4, 8, 9, 11, 12, 15, 16 and the
// two net-tax boxes from the entered items, one pass at a time.
//
// A pass reads items 1, 2, 3, 5, 7, 10, 13 and 14 (item 6 never). An empty
// item reads as 0 and is written "0.00"; for item 13, and then item 14,
// that ends the pass before items 15 and 16, so emptying both takes two
// passes to fill them. A text that is no amount (blanks, "1.2.3") stops
// the pass before anything is written and names the first such item.
// Written amounts are rounded to satang halves away from zero; nothing else
// is rounded except the surcharge-and-penalty sum compared with item 12.
namespace pp30computation {

// The box index of item n in the return's bound boxes (item 1 is box 20).
int fieldIndex(int item);
// The column of item n ("TotalS_ofMonth" for item 1).
QString column(int item);
// The caption of item n as the window shows it ("5.ภาษีขายเดือนนี้").
QString caption(int item);

// One pass over `items`; on a fault nothing in `items` has changed.
std::optional<Pp30Fault> calculatePP30(Pp30Items& items);

// The two net-tax boxes after a key or a mouse release has toggled them,
// read as the user now sees them: a ticked box runs a full pass (which
// sets both boxes from the amounts again); an unticked one sets only its
// own item to "0.00".
enum class NetBox { MustPay, Overpaid };
std::optional<Pp30Fault> netBoxToggled(Pp30Items& items, NetBox box);

}  // namespace pp30computation
