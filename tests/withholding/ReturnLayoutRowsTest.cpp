// What each withholding return states of its window and pages, row by row,
// held by data/return-layouts.tsv: the typed-line returns' members (texts,
// period, boxes, every frame, box, option, label and picture with its place
// and caption, the totals rows, the lines page) and the certificate
// returns' attachment-page shapes. Each return states its own from the
// family's pieces; a change to one return shows here as that return's
// difference only.

#include "HeldRows.h"
#include "LineEntryWindowsTestSupport.h"

#include "withholding/pnd1data/Pnd1Cover.h"
#include "withholding/pnd1data/Pnd1Lines.h"
#include "withholding/pnd1kdata/Pnd1kCover.h"
#include "withholding/pnd1kdata/Pnd1kLines.h"
#include "withholding/pnd2data/Pnd2Cover.h"
#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd3data/Pnd3Pages.h"
#include "withholding/pnd53data/Pnd53Pages.h"

#include <QStringList>

namespace {

// Both tests read the same data file through this; the form name alone separates the window rows
// of one return from the page rows of another.
QStringList heldLayoutLines(const QString& form)
{
    return heldrows::formRows(QStringLiteral("return-layouts.tsv"), form);
}

// The lines of one return, each "form<TAB>what<TAB>fields...".
class LayoutLines {
public:
    explicit LayoutLines(QString form) : m_form(std::move(form)) {}

    template <typename... Fields>
    void add(const QString& what, const Fields&... fields)
    {
        // The fold appends the fields left to right after the form and the kind of row, each
        // turned to text by the overload its type selects. Reordering arguments in a call to add
        // therefore changes the held format.
        QStringList line{m_form, what};
        (line << ... << fieldText(fields));
        m_lines << line.join(QLatin1Char('\t'));
    }
    const QStringList& lines() const { return m_lines; }

private:
    static QString fieldText(const QString& s) { return s; }
    // Needed beside the QString overload: a char pointer converts to bool by a standard
    // conversion, which is preferred to building a QString, so without this a literal would print
    // as "yes".
    static QString fieldText(const char* s) { return QString::fromUtf8(s); }
    static QString fieldText(int n) { return QString::number(n); }
    // Keeps flags apart from numbers: a true flag reads "yes", while a count of one reads "1".
    static QString fieldText(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }
    // A place takes one field, not four: left 10, top 20, width 300 and height 25 give
    // "10,20,300,25".
    static QString fieldText(const lineentry::Place& p)
    {
        return QStringLiteral("%1,%2,%3,%4").arg(p.left).arg(p.top).arg(p.width).arg(p.height);
    }

    QString m_form;
    QStringList m_lines;
};

// Both choices of a pair are written with the same kind of row, so only their order after the
// "options" row tells the first from the second.
void addChoice(LayoutLines& out, const QString& what, const lineentry::OptionChoice& c)
{
    out.add(what, c.name, c.caption, c.box, c.place);
}

// The month list's label and place where the return has a month: a year's
// return lays no month list.
void addLayout(LayoutLines& out, const lineentry::HeaderLayout& l, bool monthList)
{
    out.add("window", l.windowWidth, l.windowHeight);
    for (const lineentry::HeaderFrame& f : l.frames)
        out.add("frame", f.name, f.caption, f.place);
    for (const lineentry::HeaderBox& b : l.boxes)
        out.add("box", b.box, b.frame, b.label, b.place, b.labelWidth, b.multiLine, b.locked, b.picker, b.alignment);
    for (const lineentry::OptionPair& o : l.options) {
        // The box numbers are joined into one field, so the row has the same number of fields
        // however many boxes the first option clears; none leaves the field empty.
        QStringList clears;
        for (int box : o.firstClears)
            clears << QString::number(box);
        out.add("options", o.frame, o.picture, o.picturePlace, clears.join(QLatin1Char(',')));
        addChoice(out, QStringLiteral("option"), o.first);
        addChoice(out, QStringLiteral("option"), o.second);
    }
    out.add("period", l.periodFrame, l.yearLabel, l.yearPlace, l.periodLabelWidth);
    if (monthList)
        out.add("monthList", l.monthLabel, l.monthPlace);
    out.add("signer", l.signerFrame, l.signerLabel, l.signerPlace, l.signerLabelWidth);
    out.add("totalsHeads", l.totalsHeads[0], l.totalsHeads[1], l.totalsHeads[2]);
    for (const lineentry::TotalsRow& r : l.totalsRows)
        out.add("totalsRow", r.caption, r.count, r.income, r.tax);
    for (const QString& caption : l.legend)
        out.add("legend", caption);
    for (const lineentry::HeaderNote& n : l.notes)
        out.add("note", n.frame, n.caption, n.place);
    out.add("linesPage", l.payeeLabel, l.payeeLabelWidth, l.gridWidth, l.linesHint);
}

// Flattens the members in a fixed sequence. The test compares whole lists, so moving a call here
// changes the expected order of the held rows as much as a change in the members would.
QStringList membersLines(const QString& form, const LineEntryReturnMembers& m)
{
    LayoutLines out(form);
    out.add("window", m.windowName, m.caption, m.title, m.boxCount, m.printDateMessage);
    out.add("recordSource", m.recordSource);
    // The enumerations are written as their numbers, so inserting an enumerator before an existing
    // one changes these rows even when no return has changed.
    out.add("period", int(m.period.kind), m.period.firstYear, m.period.lastYear, int(m.period.reload),
            int(m.period.copy), m.period.keepsStoredYear);
    out.add("periodCaption", m.periodCaption);
    const lineentry::HeaderBoxes& b = m.boxes;
    out.add("boxes", b.month, b.year, b.payName, b.payPosition, b.printDate, b.additionalNumber, b.surcharge,
            b.grandTotal, b.id, b.branch);
    const returns::ReturnBoxes& w = m.withholder;
    out.add("withholder", w.withholder, w.branch, w.vatId, w.firstAddressPart, w.address, w.signerName,
            w.signerPosition, w.number);
    const returns::WithholderColumns& c = m.companyColumns;
    out.add("companyColumns", c.name, c.branch, c.vatId, c.address.join(QLatin1Char(',')), c.phoneWord);
    for (const lineentry::CompanyExtra& e : m.companyExtras)
        out.add("companyExtra", e.column, e.box);
    // A negative month box means the return has no month, and the "monthList" row is then left out
    // altogether instead of being written empty.
    addLayout(out, m.layout, m.boxes.month >= 0);
    // Line data may be null, which gives an empty field. Only the table's name is held here; the
    // test compares the data's address separately.
    out.add("lineData", m.lineData ? m.lineData->storage.table : QString());
    for (const auto& [column, editor] : m.cellEditors)
        out.add("cellEditor", column, editor);
    out.add("messages", m.duplicateMessage, m.noLinesMessage);
    for (const returns::PrintPlanRow& row : m.printPlan)
        out.add("printPlan", int(row.viewer), int(row.part));
    // Functions can't be written as text, so these fields say only whether each one is set.
    // Replacing one function by another leaves this row unchanged.
    out.add("print", m.formName, m.printSource != nullptr, bool(m.printFill), bool(m.exportFile));
    out.add("lineImport", m.lineImport.caption, m.lineImport.label, bool(m.lineImport.read));
    return out.lines();
}

// The four column groups of a page share this format, and the kind of row passed in is what keeps
// them apart.
void addPageColumns(LayoutLines& out, const QString& what, const std::vector<returns::PageColumn>& columns)
{
    for (const returns::PageColumn& c : columns)
        out.add(what, c.name, int(c.kind), c.size);
}

QStringList pageShapeLines(const QString& form, const returns::AttachmentPageShape& s)
{
    LayoutLines out(form);
    // The page types are joined into a single field, so the page type column stays the last field
    // whatever their number.
    out.add("pages", s.slotsPerPage, s.linesPerSlot, s.pageNumberColumn, s.entryNumberColumn, s.entryTypeColumn,
            QStringList(s.pageTypes.begin(), s.pageTypes.end()).join(QLatin1Char(',')), s.pageTypeColumn);
    addPageColumns(out, QStringLiteral("pageColumn"), s.pageColumns);
    addPageColumns(out, QStringLiteral("slotColumn"), s.slotColumns);
    addPageColumns(out, QStringLiteral("lineColumn"), s.lineColumns);
    addPageColumns(out, QStringLiteral("footColumn"), s.footColumns);
    for (const auto& [name, size] : s.sizeOf)
        out.add("sizeOf", name, size);
    for (const auto& [from, into] : s.pageSums)
        out.add("pageSum", from, into);
    return out.lines();
}

// Ties a window to what it must use: the window name finds the opened return, the form name picks
// the held rows, and the two getters give the objects its members must point to.
struct TypedLineReturn {
    const char* window;
    const char* form;
    const lineentry::LineEntryLineData& (*lines)();
    const lineentry::PrintSource& (*printSource)();
};

// The PND2 pair shares one print source function that takes the form as an argument, so lambdas
// bind it to fit the pointer without arguments.
const TypedLineReturn kTypedLineReturns[] = {
    {"frmPND1", "PND1", pnd1lines::Data, pnd1::printSource},
    {"frmPND1K", "PND1K", pnd1klines::Data, pnd1k::printSource},
    {"frmPND2", "PND2", pnd2lines::MonthlyData,
     [] () -> const lineentry::PrintSource& { return pnd2::printSource(pnd2::Pnd2Form::PND2); }},
    {"frmPND2K", "PND2K", pnd2lines::AnnualData,
     [] () -> const lineentry::PrintSource& { return pnd2::printSource(pnd2::Pnd2Form::PND2K); }},
};

// The parameter is the database engine, so each run compares the members with the same held rows:
// they must not depend on the engine.
struct ReturnLayoutRows : windowtest::OnBothEngines<pnd1test::LineEntryWindowsFixture> {};

TEST_P(ReturnLayoutRows, EachTypedLineReturnKeepsItsMembers)
{
    const auto opened = windows();
    for (const TypedLineReturn& r : kTypedLineReturns) {
        SCOPED_TRACE(r.form);
        // Wrapping both names in QLatin1String compares their characters; a plain == on two char
        // pointers would compare addresses.
        const auto it = std::find_if(opened.begin(), opened.end(),
                                     [&r](const auto& w) { return QLatin1String(w.first) == QLatin1String(r.window); });
        // Stops before the iterator is used, since a name missing from the opened windows leaves
        // it at the end.
        ASSERT_NE(it, opened.end());
        const LineEntryReturnMembers& m = it->second().members();
        const QString form = QString::fromLatin1(r.form);
        const QStringList actual = membersLines(form, m);
        EXPECT_EQ(actual, heldLayoutLines(form)) << actual.join(QLatin1Char('\n')).toStdString();
        // Its own lines and print, not a sibling's.
        EXPECT_EQ(m.lineData, &r.lines());
        // These compare addresses, not contents, so a sibling's object fails even if its values
        // are equal. It also means each getter has to return the same object on every call.
        EXPECT_EQ(m.printSource, &r.printSource());
    }
}

// A parameterized test has no cases until it is instantiated; this line supplies the engines and
// the function that names each case.
INSTANTIATE_TEST_SUITE_P(Engines, ReturnLayoutRows, bothEngines(), engineCaseName);

// A plain test without fixture or engine: the shapes come straight from the two getters, with no
// window opened.
TEST(ReturnPageShapes, EachCertificateReturnKeepsItsPageShape)
{
    struct Case {
        const char* form;
        const returns::AttachmentPageShape& (*shape)();
    };
    for (const Case& c : {Case{"PND3", pnd3PageShape}, Case{"PND53", pnd53PageShape}}) {
        const QString form = QString::fromLatin1(c.form);
        const QStringList actual = pageShapeLines(form, c.shape());
        EXPECT_EQ(actual, heldLayoutLines(form)) << c.form << ":\n" << actual.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
