#pragma once

// The texts a user reads on a window, and the English among them.

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace readabletexts {

struct Shown {
    QString where;  // the kind of text and the object that shows it
    QString text;
};

// What a window shows to be read: its title, menu entries, labels,
// buttons, check and option boxes, frame titles, the titles of every tab
// (each tab is clicked in turn to read its page), grid column captions
// and the tool tips of tool buttons. Boxes a user types into and the rows
// of lists hold data, not the window's words, and are left out.
std::vector<Shown> TextsOf(QWidget& window);

// The words of `text` written in Latin letters that a user reads as
// English: codes and numbers (anything with a digit), file names and
// paths, single letters (the Alt keys), windows' names (frmInvoice), the
// program's own name and the
// name of the file format the viewers save ("PDF") are not.
QStringList EnglishWords(const QString& text);

}  // namespace readabletexts
