#pragma once

#include "documents/documentdata/DocumentLine.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace ado {
class Recordset;
}

// The print data of a document: an in-memory recordset of text fields,
// one row per grid line and copy, built from the document as its window
// shows it (the grid's rows and the entry boxes), saved or not.

// Where a print field's value comes from.
enum class PrintSource {
    Title,            // the printed title (gHeaderTitle), as it stands
    Copy,             // the copy number: "0" one set, "1", "2", ... numbered copies
    LineNumber,       // grid column 0
    LineName,         // grid column 1
    LineDescription,  // a line break, then grid column 2 without its trailing blanks
    LineQuantity,     // grid column 3 in the form "#,##0.00"
    LineUom,          // grid column 4
    LineUnitPrice,    // grid column 5 in the form "#,##0.00"
    LineAmount,       // grid column 6 in the form "#,##0.00"
    Box,              // an entry box's text
    BoxTrimmed,       // the same without the blanks at both ends
    BoxWhenFlagged,   // the box's text when flagBox reads as the number 1, else unset
    AmountInWords,    // "***", the box's amount in Thai words, "***"
    Nothing,          // stays empty
};

struct PrintField {
    QString name;
    int size = 0;
    PrintSource source = PrintSource::Nothing;
    int box = -1;  // Box, BoxTrimmed, AmountInWords, BoxWhenFlagged
    int flagBox = -1;  // BoxWhenFlagged
};

class DocumentPrintData {
public:
    // The copy numbers of the company's paper setting: A4 (0) prints
    // `numbered` numbered copies ("1", "2", ...), any other paper one set
    // numbered "0".
    static std::vector<QString> copies(int paper, int numbered = 3);

    // One pass per copy, one row per line, in grid order. A value longer
    // than its field, or an amount in words that is no number or is below
    // zero, raises the error that names it; nothing is returned then.
    static std::shared_ptr<ado::Recordset> build(const std::vector<PrintField>& fields,
                                                 const std::vector<QString>& copyNumbers, const QString& title,
                                                 const std::vector<DocumentLine>& lines,
                                                 const std::function<QString(int)>& boxText);
};
