#pragma once

#include <QString>

#include <memory>

class Money;

namespace reports {
class Report;
}

namespace returns {

// The boxes of one official form's layout in the program folder, measured
// for the values a window lets through to them. A folder without the
// layout takes every value: nothing can be printed on it.
class FormAmountFit {
public:
    // The layout `fileName` of the program's Report folder.
    static FormAmountFit shipped(const QString& fileName);
    // A layout already opened (tests); null takes every value.
    explicit FormAmountFit(std::shared_ptr<const reports::Report> form = {});

    // Whether the form has a box named `field`; none without the layout.
    bool hasBox(const QString& field) const;
    // Whether `text` prints whole in the form's box `field` at the layout's
    // smallest size or larger (see Report::printsWhole).
    bool printsWhole(const QString& field, const QString& text) const;
    // An amount as the forms print it, "#,##0.00".
    bool printsWhole(const QString& field, const Money& amount) const;
    // Its whole baht, "#,##0", for a box that prints the satang apart.
    bool printsBahtWhole(const QString& field, const Money& amount) const;

private:
    std::shared_ptr<const reports::Report> m_form;
};

// The Thai refusal of an amount `typed` into the box named `box` that the
// form `formName` (as its title reads, "ภ.ง.ด.1") cannot print whole.
QString OversizedFormAmountMessage(const QString& box, const QString& typed, const QString& formName);

}  // namespace returns
