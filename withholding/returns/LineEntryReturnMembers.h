#pragma once

#include "core/lines/LineColumn.h"
#include "core/lines/LineTable.h"
#include "core/returns/ReturnPeriod.h"
#include "core/returns/ReturnPrintPlan.h"
#include "core/returns/ReturnSaveRules.h"
#include "core/returns/ReturnWithholder.h"
#include "withholding/returns/LineEntryLineData.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class LineEntryReturnEditor;

namespace lineentry {

struct PrintSource;

// The surcharge box's name in the window's refusals.
inline const QString SurchargeName = QStringLiteral("เงินเพิ่ม");

// A place in twips: left, top, width, height.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A frame of the header page; `switched` frames take input only while the
// return is added or edited.
struct HeaderFrame {
    QString name;
    QString caption;
    Place place;
};

// A header box on a frame of the header page, with its label to its left
// (`labelWidth` twips); a box of no frame is bound but out of sight.
struct HeaderBox {
    int box = -1;
    QString frame;
    QString label;
    Place place;  // the label's left and the box's top; width and height the box's
    int labelWidth = 0;
    bool multiLine = false;
    bool locked = false;
    // The calendar button beside it (cmdListCompType(box)) sets its date.
    bool picker = false;
    int alignment = 0;
};

// One of two options that store "1" and "0" into a pair of boxes.
struct OptionChoice {
    QString name;     // "Option8"
    QString caption;  // "(1) ยื่นปกติ"
    int box = -1;     // its column, "1" while it is picked
    Place place;
};

// Two options of one choice, on a frame of the header page or on a
// picture box of their own laid over it (`picture` set). Picking the first
// empties `firstClears`; storing it empties them too.
struct OptionPair {
    QString frame;
    QString picture;
    Place picturePlace;
    OptionChoice first;
    OptionChoice second;
    std::vector<int> firstClears;
};

// A note in red on a header frame, under the box it explains.
struct HeaderNote {
    QString frame;
    QString caption;
    Place place;
};

// A row of the totals page: its caption and the boxes of its count,
// income and tax columns (-1: none in that column).
struct TotalsRow {
    QString caption;
    int count = -1;
    int income = -1;
    int tax = -1;
};

// The line grid's width, and the window's around it: the columns up to
// the condition's in sight as the grid opens (PND1, PND1K).
constexpr int kLineEntryGridWidth = 9675;
constexpr int kLineEntryWindowWidth = 10500;

// The header page and the totals page as the member lays them out.
struct HeaderLayout {
    int windowWidth = kLineEntryWindowWidth;
    int windowHeight = 8700;
    std::vector<HeaderFrame> frames;
    std::vector<HeaderBox> boxes;
    std::vector<OptionPair> options;
    // The period lists: their frame, label captions and places.
    QString periodFrame;
    QString monthLabel;
    QString yearLabel;
    Place monthPlace;
    Place yearPlace;
    int periodLabelWidth = 1100;
    // The signer combo: its frame, label and place.
    QString signerFrame;
    QString signerLabel;
    Place signerPlace;
    int signerLabelWidth = 1000;
    // The totals page: the captions over its three columns, and its rows.
    std::array<QString, 3> totalsHeads;
    std::vector<TotalsRow> totalsRows;
    // The captions of the income-type legend below the grid, type 1 first;
    // none: no legend and no heading over it.
    QStringList legend;
    // The notes in red on the header's frames.
    std::vector<HeaderNote> notes;
    // The lines page: the payee chooser's caption and its label's width
    // (a wider label moves the row of controls right of it), the grid's
    // width (the lines frame takes its margins around it), and the hint
    // Label2 shows under the grid where the return reads no lines from
    // elsewhere (with an import, Label2 is the import's note).
    QString payeeLabel = QStringLiteral("เลือกผู้มีเงินได้");
    int payeeLabelWidth = 1125;
    int gridWidth = kLineEntryGridWidth;
    QString linesHint;
};

// The boxes the editor works on by their meaning.
struct HeaderBoxes {
    int month = -1;  // "1".."12"; -1 for a return of a year
    int year = -1;
    int payName = -1;
    int payPosition = -1;
    int printDate = -1;
    int additionalNumber = -1;  // an additional filing's number
    int surcharge = -1;
    int grandTotal = -1;  // tax plus surcharge
    int id = -1;
    int branch = -1;  // takes the five digits of a branch number
};

// A company column copied into a header box on Add when it is not Null
// (a Null leaves the box as it was).
struct CompanyExtra {
    QString column;
    int box = -1;
};

// Lines read from elsewhere for the grid, or why none could be: a
// refusal leaves the grid as it was.
struct ImportedLines {
    std::vector<LineRow> lines;
    QString refusal;
    // With no line and no refusal: why the year gave none, and what to do.
    QString nothing;
};

// A button below the grid that adds lines read for the return's year.
struct LineImport {
    QString caption;  // the button's
    QString label;    // the note left of it
    // The lines for `year`, each showing the return's `number`.
    std::function<ImportedLines(const QString& year, const QString& number)> read;
};

// The key that orders a line-entry window's returns within their period:
// the day of the month their filing date (PRINT_DATE, "dd/mm/yyyy" with a
// Buddhist year) is written with. Val reads the number the text begins
// with and refuses no text (Null fails it, as it failed Day); Day(CDate(...))
// reads the year as a Christian one, to which 29 February of a Buddhist leap
// year (2567, 2571, ...) is no date, so one such return failed the record
// source and left the window with no record at all.
inline QString filingDayOrder()
{
    return QStringLiteral("val(print_date)");
}

}  // namespace lineentry

// What one line-entry return states: its table and texts, its boxes and
// their layout, its period, its line side, its save checks, and its
// printed and exported forms. The returns are LineEntryReturnEditor with
// one of these each; the behaviour is the editor's.
struct LineEntryReturnMembers {
    QString windowName;    // "frmPND1"
    QString caption;       // the window's caption
    QString title;         // lblTitle
    QString recordSource;  // the columns in box order, FROM, ORDER BY
    int boxCount = 0;
    // The label whose tag names the message of an empty filing date.
    QString printDateMessage = QStringLiteral("10034");

    returns::PeriodRule period;
    lineentry::HeaderBoxes boxes;
    returns::ReturnBoxes withholder;
    // The company row's columns that fill the withholder's boxes, and the
    // further ones a new return takes where the company has them.
    returns::WithholderColumns companyColumns;
    std::vector<lineentry::CompanyExtra> companyExtras;
    // The caption above the lines: "%1" the month's name, "%2" the year.
    QString periodCaption = QStringLiteral("ข้อมูลภาษีของเดือน %1 ปี %2");
    lineentry::HeaderLayout layout;

    // The lines: their columns, codes, totals boxes, storage and payees.
    const lineentry::LineEntryLineData* lineData = nullptr;
    // The names of the in-cell editors of the grid's List, Text and Amount
    // columns, by column ("CboType" for the income type).
    std::map<int, QString> cellEditors;

    // The save's checks before the count of lines, in their order. None:
    // the count comes first, before the filing options are stored; else the
    // options are stored and the grid's editors hidden first.
    std::vector<returns::SaveRule> saveRulesBeforeLineCount;
    // The save's checks after the count of lines, in their order; the
    // duplicate line's message comes after them.
    std::vector<returns::SaveRule> saveRules;
    QString duplicateMessage;
    QString noLinesMessage;

    // Printing: the viewers, and what fills them from the window's lines
    // and boxes as they stand; none when empty (the print button then
    // stays off and a save asks nothing).
    returns::PrintPlan printPlan;
    std::function<returns::PrintFill(LineEntryReturnEditor& window)> printFill;
    // The cover and pages the forms print, and the form's name as its
    // title reads ("ภ.ง.ด.1"): the amounts the window takes are those
    // their boxes print whole. None: the window's own limits alone.
    const lineentry::PrintSource* printSource = nullptr;
    QString formName;
    // The online-filing file of the window's lines; none when empty (the
    // export button then stays hidden).
    std::function<void(LineEntryReturnEditor& window)> exportFile;
    // Lines the user may add from elsewhere; none when `read` is empty (the
    // button then stays hidden).
    lineentry::LineImport lineImport;
};
