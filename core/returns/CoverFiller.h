#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace reports {
class Report;
}

namespace returns {

// How a cover object takes its value from a source text.
enum class CoverRule {
    Text,                // the text, always
    TextIfNotEmpty,      // the text, only when it is not empty
    Characters,          // one character to each object of `objects` (past
                         // the end: an empty text), only when the text is
                         // not empty and, with `length` > 0, exactly that long
    Baht,                // a "#,##0.00" text without its last three characters
    Satang,              // its last two characters
    BahtOrEmpty,         // as Baht, but a text shorter than three characters
                         // (a box never written "#,##0.00") gives an empty text
    SatangOrEmpty,       // as Satang, the same short text giving an empty text
    TypedBaht,           // a number as typed ("5", "1200.5", "1,250"),
                         // formatted "#,##0.00" first, then as Baht
    TypedSatang,         // the same number's satang, as Satang
    ThaiWordsStarred,    // "***" + the amount in Thai words + "***"
    DateDay,             // the day of a "dd/mm/yyyy" text as a whole number
    DateMonthName,       // the Thai name of its two-digit month
    DateMonthDigits,     // its month in two digits ("05"), for a form's two cells
    DateBuddhistYear,    // its year in the Buddhist era
    SpacedDigits,        // 1 to `length` characters: zero-filled to `length`
                         // and joined with `spacing` blanks; empty: empty;
                         // longer: unchanged (a branch number's cells)
    PictureIfFlag,       // shows the picture object when the text is "1"
    PictureIfNotEmpty,   // shows the picture object when the text is not empty
    PictureIfPositive,   // shows the picture object when the text, read as
                         // a whole number, is above 0 (pages attached)
    PictureByNumber,     // shows `objects`[n - 1] for the text read as a
                         // whole number n in 1..objects.size()
};

// A condition on another source: it holds when that source's text is
// "1" (a raised flag) or, with `raised` false, when it is anything else.
struct CoverWhen {
    QString source;
    bool raised = true;
};

// One row of a cover's table: which object(s) take which source by which
// rule. `source` names a value the caller's lookup gives (a column of the
// return, or a computed value such as the payee count). A row with
// conditions in `when` is written only when all of them hold; otherwise
// its source is not read at all (an amount of a block left out is never
// checked).
struct CoverEntry {
    QString object;  // the text or picture object (unused with a list)
    QString source;
    CoverRule rule = CoverRule::Text;
    QStringList objects = {};  // Characters, PictureByNumber
    int length = 0;            // Characters (exact length), SpacedDigits (cells)
    int spacing = 0;           // SpacedDigits: blanks between two digits
    std::vector<CoverWhen> when = {};
};
using CoverTable = std::vector<CoverEntry>;

// The Revenue Department's branch number fills five cells of a form.
inline constexpr int BranchNumberCells = 5;
// A branch number as those cells take it: 1 to 5 characters zero-filled
// to five ("12" gives "00012", a stored "0012" "00012"); an empty text
// stays empty and a longer one unchanged (the form reports what it loses).
QString branchNumberCells(const QString& branch);

// Objects "Text15".."Text24" and the like: prefix + first..last.
QStringList numberedObjects(const QString& prefix, int first, int last);

// Fills a cover report from its table, row by row in order. Pictures are
// only ever shown (Suppress false). A source value that a rule cannot
// read (an amount shorter than "0.00" or no number, a typed amount that
// is no number, a date that is not three parts, a day or year that is no
// number)
// raises error 13 naming the source; an object the layout lacks raises
// the report's own error, which names the object.
void fillCover(reports::Report& report, const CoverTable& table,
               const std::function<QString(const QString& source)>& value);

}  // namespace returns
