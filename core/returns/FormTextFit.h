#pragma once

#include <QString>

#include <vector>

namespace returns {

// A box of an official form that prints a text typed in another window (the
// company's profile, a payee): the layout of the program's Report folder,
// the object that prints the text, and the form's name as its title reads
// ("ภ.ง.ด.3").
struct FormTextBox {
    QString layout;
    QString object;
    QString formName;
};

// The Thai refusal of `text` typed into the box captioned `caption` that a
// form of `boxes` cannot print whole at the smallest size and narrowest
// width the form allows (see Report::printsWhole), naming the form whose
// box prints the least of it and how much: the length of the longest start
// of `text` that box prints whole, so that a start that long prints on
// every form. Empty when every one prints it, for an empty text, and for a box
// the program folder has no layout or no object of.
QString FormTextRefusal(const std::vector<FormTextBox>& boxes, const QString& caption, const QString& text);

// The refusal of a text typed into the box `caption` that a box of the form
// `formName` cannot print whole, the box printing about `printedLength`
// characters of it.
QString OversizedFormTextMessage(const QString& caption, const QString& formName, qsizetype printedLength);

}  // namespace returns
