#pragma once

#include "core/returns/FormTextFit.h"

#include <QString>

#include <map>
#include <span>
#include <vector>

namespace returns {

// A form that prints a text in numbered parts, each in an object of its
// own: its layout, the name of the object of part n without the number
// ("TextAddr" and 1 print an address's building), and its title.
struct NumberedFormBoxes {
    const char* layout;
    const char* objectStem;
    const char* formName;
};

// Which boxes of the official forms print what a window's boxes hold: a
// window's one table, read by its refusals and by its tests. A window box
// is measured against its form boxes in the order they were added (see
// FormTextRefusal).
class PrintedTextBoxes {
public:
    // What is typed into `box` prints in `printed`.
    PrintedTextBoxes& add(int box, FormTextBox printed);
    // ... and as part `part` (from 1) on each of `forms`, in order.
    PrintedTextBoxes& addPart(int box, std::span<const NumberedFormBoxes> forms, int part);

    // The window's boxes that print on a form, in box order.
    std::vector<int> boxes() const;
    // The form boxes that print what `box` holds; none for a box of no form.
    const std::vector<FormTextBox>& printedIn(int box) const;
    // The refusal of `text` typed into `box` captioned `caption`; empty
    // when every form box of it prints the text whole, and for a box of no
    // form.
    QString refusal(int box, const QString& caption, const QString& text) const;

private:
    std::map<int, std::vector<FormTextBox>> m_printed;
};

}  // namespace returns
