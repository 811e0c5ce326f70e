#pragma once

#include "core/record/RecordAction.h"

#include <QString>

#include <optional>

namespace forms {
class ImageList;
class Toolbar;
}  // namespace forms

// The record toolbar that every data-entry window carries: fifteen
// positions with the same keys, descriptions, Thai tool tips and icons in
// every window, and the keys of the keyboard that press its buttons.
class RecordToolbar {
public:
    // Positions of the buttons (from 1); 9, 12 and 13 are placeholders, the
    // record counter box sits over 12 and 13.
    enum Position {
        Add = 1, Edit = 2, Delete = 3, Cancel = 4, Search = 5, Print = 6, Save = 7, Exit = 8,
        FirstRecord = 10, PreviousRecord = 11, NextRecord = 14, LastRecord = 15,
        Count = 15
    };

    // The position of an action's button, and the action of a position (none
    // for a placeholder).
    static int PositionOf(RecordAction action);
    static std::optional<RecordAction> ActionAt(int position);
    // The key a button carries ("Add", "FirstRecord", ...), and the action of
    // a key as a click brings it (none for a key of no record button).
    static QString Key(RecordAction action);
    static std::optional<RecordAction> ActionOfKey(const QString& key);

    // Lays the fifteen positions out on an empty toolbar, with their icons
    // put into `icons`; Cancel and Save start disabled.
    static void Build(forms::Toolbar& toolbar, forms::ImageList& icons);

    // The button a key presses, by its code and shift state: F2 Add, F3
    // Edit, F4 Delete, F5 Cancel, F7 Save, F8 Print, F9 Exit, F10 Search,
    // Home first, End last, Left arrow or Page Down next, Right arrow or
    // Page Up previous, Shift held or not. 0 for any other key, and for
    // every key with Ctrl or Alt held, which is another key (Ctrl+F4 closes
    // a child window, Alt+F4 ends the program).
    static int ButtonOfKey(int keyCode, int shift);
    // True for the keys that move between records (Home, End, the arrows,
    // Page Up and Down), which a box being typed into keeps for itself.
    static bool IsMoveKey(int keyCode);
    // Left edge and width of the record counter box, in twips, over the two
    // placeholders 12 and 13 of a toolbar laid out by Build, as it is drawn
    // now: a button hidden before them moves the place to the left.
    static int CounterLeft(forms::Toolbar& toolbar);
    static int CounterWidth();
};
