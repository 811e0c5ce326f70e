/*
 * Turns the payee slots that lie side by side in a page row into quoted, bar-separated filing
 * lines, and collects notes on payees that need one. Both readers of a slot go through
 * slotColumns, which builds column names from the slot and line numbers and remembers their
 * positions per thread between calls. formatExportSlot reads a slot, lets the caller's function
 * make the fields, refuses characters the file cannot hold and joins the fields. exportSlotNotes
 * walks the rows itself and reads each slot in full.
 */
#include "core/returns/ExportSlot.h"

#include "core/returns/ExportTextRules.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace returns {

namespace {

// A column of a slot: its name and its position in the page rows it was
// resolved against.
struct SlotColumn {
    QString name;
    // -1 marks a position not looked up yet, or a name the last lookup did not find.
    int index = -1;
};

// The columns of one slot, named once; their positions are looked up once
// per page recordset rather than by name for every slot of every row.
struct SlotColumns {
    SlotColumn entry, cardId, vatId, name, address;
    struct Line {
        SlotColumn date, detail, rate, baht, satang, taxBaht, taxSatang, condition;
    };
    std::array<Line, 3> lines;

    explicit SlotColumns(int slot)
    {
        const QString s = QString::number(slot);
        entry.name = QStringLiteral("gid") + s;
        cardId.name = QStringLiteral("pthcardid") + s;
        vatId.name = QStringLiteral("pthvatid") + s;
        name.name = QStringLiteral("pthname") + s;
        address.name = QStringLiteral("pthaddr") + s;
        for (size_t m = 0; m < lines.size(); ++m) {
            const QString sm = s + QString::number(m + 1);
            Line& line = lines[m];
            line.date.name = QStringLiteral("typedate") + sm;
            line.detail.name = QStringLiteral("typedetail") + sm;
            line.rate.name = QStringLiteral("typerate") + sm;
            line.baht.name = QStringLiteral("typeamount") + sm;
            line.satang.name = line.baht.name + QLatin1Char('c');
            line.taxBaht.name = QStringLiteral("typepase") + sm;
            line.taxSatang.name = line.taxBaht.name + QLatin1Char('c');
            line.condition.name = QStringLiteral("typecase") + sm;
        }
    }

    // A column added to the struct must be listed here as well, or its index stays -1 and is never
    // resolved.
    template <class F>
    void forEach(F&& f)
    {
        for (SlotColumn* c : {&entry, &cardId, &vatId, &name, &address})
            f(*c);
        for (Line& l : lines) {
            for (SlotColumn* c :
                 {&l.date, &l.detail, &l.rate, &l.baht, &l.satang, &l.taxBaht, &l.taxSatang, &l.condition})
                f(*c);
        }
    }
};

// The slots' columns resolved against the page recordset read last (on
// this thread). A column whose stored position no longer holds its name
// (another recordset, or columns added) is looked up again; a missing one
// raises as a read by name does.
const SlotColumns& slotColumns(const ado::Recordset& page, int slot)
{
    // Holds pointers so that the columns stay in place when the vector grows; a reference returned
    // earlier for a slot of 1 or more remains valid.
    thread_local std::vector<std::unique_ptr<SlotColumns>> cache;
    thread_local std::unique_ptr<SlotColumns> unusual;  // a slot number below 1
    std::unique_ptr<SlotColumns>* entry = &unusual;
    if (slot >= 1) {
        if (size_t(slot) > cache.size())
            cache.resize(size_t(slot));
        entry = &cache[size_t(slot) - 1];
    } else {
        // One entry serves the numbers below 1, and its names contain the number they were built
        // for, so it is rebuilt on each such call. A reference from the previous such call ends
        // here.
        unusual.reset();
    }
    std::unique_ptr<SlotColumns>& columns = *entry;
    if (!columns)
        columns = std::make_unique<SlotColumns>(slot);
    const int count = page.fieldCount();
    columns->forEach([&page, count](SlotColumn& c) {
        // The range is tested before fieldInfo is asked for the name. While the layout stays the
        // same from row to row, this comparison replaces the lookup by name.
        if (c.index >= 0 && c.index < count && page.fieldInfo(c.index).name == c.name)
            return;
        c.index = page.fieldIndex(c.name);
        // If this raises, the columns stay cached with the index at -1, so the next call looks the
        // name up again.
        if (c.index < 0)
            (void)page.value(c.name);  // raises: there is no such field
    });
    return *columns;
}

QString columnText(const ado::Recordset& page, const SlotColumn& column)
{
    return vb::TextOf(page.value(column.index));
}

void readIncomeLines(const ado::Recordset& page, const SlotColumns& columns, ExportSlot& t)
{
    // One index walks both arrays, so SlotColumns and ExportSlot must have the same number of
    // lines.
    for (size_t m = 0; m < t.lines.size(); ++m) {
        const SlotColumns::Line& c = columns.lines[m];
        ExportIncome& line = t.lines[m];
        line.date = columnText(page, c.date);
        line.detail = columnText(page, c.detail);
        line.rate = columnText(page, c.rate);
        line.baht = columnText(page, c.baht);
        line.satang = columnText(page, c.satang);
        line.taxBaht = columnText(page, c.taxBaht);
        line.taxSatang = columnText(page, c.taxSatang);
        line.condition = columnText(page, c.condition);
    }
}

// A rate, baht or tax baht of exactly "0" on lines 2 and 3 is written empty.
void clearZero(QString& text)
{
    // Compares the exact text, so "0.00" and "00" are kept.
    if (text == QLatin1String("0"))
        text.clear();
}

QString withSatang(const QString& baht, const QString& satang)
{
    return satang.isEmpty() ? baht : baht + QLatin1Char('.') + satang;
}

}  // namespace

ExportSlot readExportSlot(ado::Recordset& page, int slot)
{
    const SlotColumns& columns = slotColumns(page, slot);
    ExportSlot t;
    t.entry = columnText(page, columns.entry);
    t.cardId = columnText(page, columns.cardId);
    t.vatId = columnText(page, columns.vatId);
    t.name = columnText(page, columns.name);
    t.address = columnText(page, columns.address);
    readIncomeLines(page, columns, t);
    return t;
}

bool slotHasEntry(const ExportSlot& slot)
{
    // The address and income lines do not count, so exportSlotNotes passes over a slot that holds
    // only those.
    return !slot.entry.isEmpty() || !slot.name.isEmpty() || !slot.cardId.isEmpty() || !slot.vatId.isEmpty();
}

QString slotPayeeText(const ExportSlot& slot)
{
    QString text = QStringLiteral("รายการที่ ") + slot.entry;
    if (!slot.name.isEmpty())
        text += QLatin1Char(' ') + slot.name;
    return trimBlanks(text);
}

// slotColumns resolves the full set of columns first, so a column the page lacks raises even for a
// slot that would give no line.
QString formatExportSlot(ado::Recordset& page, int slot, const ExportFields& fieldsOf)
{
    // A slot with neither id gives no line: its other columns are not read.
    const SlotColumns& columns = slotColumns(page, slot);
    ExportSlot t;
    t.cardId = columnText(page, columns.cardId);
    t.vatId = columnText(page, columns.vatId);
    if (t.cardId.isEmpty() && t.vatId.isEmpty())
        return {};
    t.entry = columnText(page, columns.entry);
    t.name = columnText(page, columns.name);
    t.address = columnText(page, columns.address);
    readIncomeLines(page, columns, t);
    QStringList fields;
    try {
        // Only the making of the fields is inside the try; an error while reading the columns goes
        // out without the payee's name.
        fields = fieldsOf(t);
    } catch (const vb::Error& e) {
        // Number and source pass on unchanged, so callers can still tell errors apart by number;
        // only the description gains the payee.
        vb::Raise(e.number(), slotPayeeText(t) + QStringLiteral(": ") + e.description(), e.source());
    }
    // The payee is named only for a refusal.
    const auto uncarriable = [](const QString& field) { return !uncarriableCharacter(field).isNull(); };
    // Tests with the same default reserved characters as refuseUncarriable, so that call raises
    // whenever it is reached and the join only sees fields that passed.
    if (std::any_of(fields.cbegin(), fields.cend(), uncarriable))
        refuseUncarriable(fields, slotPayeeText(t));
    return joinExportFields(fields);
}

QString formatExportPayee(const ExportSlot& payee, const ExportFields& fieldsOf)
{
    if (payee.cardId.isEmpty() && payee.vatId.isEmpty())
        return {};
    // An error from fieldsOf reaches the caller as it is, without the payee's name that
    // formatExportSlot adds.
    return joinExportFields(fieldsOf(payee));
}

std::array<QString, 6> exportIncomeFields(const ExportIncome& line, bool zeroRule)
{
    QString rate = line.rate;
    QString baht = line.baht;
    QString taxBaht = line.taxBaht;
    if (zeroRule) {
        clearZero(rate);
        clearZero(baht);
        clearZero(taxBaht);
    }
    // Comes after the zero rule so that a cleared rate stays empty. "3" gives "3.00", "1.5" stays,
    // and "0" gives "0.00" when the rule is off.
    if (!rate.isEmpty() && !rate.contains(QLatin1Char('.')))
        rate += QStringLiteral(".00");
    return {ExpandBuddhistYear(line.date), line.detail, rate, withSatang(baht, line.satang),
            withSatang(taxBaht, line.taxSatang), line.condition};
}

QStringList exportIncomeLinesFields(const std::array<ExportIncome, 3>& lines)
{
    QStringList fields;
    fields.reserve(18);
    bool zeroRule = false;
    for (const ExportIncome& line : lines) {
        for (const QString& field : exportIncomeFields(line, zeroRule))
            fields << field;
        zeroRule = true;
    }
    return fields;
}

QStringList exportSlotNotes(ado::Recordset& pages, int slotsPerPage,
                            const std::function<QString(const ExportSlot& slot)>& nameNote)
{
    QStringList notes;
    // In ADO both flags together mean there are no rows, and MoveFirst would then raise an error.
    if (pages.IsBOF() && pages.IsEOF())
        return notes;
    // Moves the caller's recordset and, when it finishes, leaves it past the last row.
    for (pages.MoveFirst(); !pages.IsEOF(); pages.MoveNext()) {
        for (int slot = 1; slot <= slotsPerPage; ++slot) {
            const ExportSlot t = readExportSlot(pages, slot);
            if (!slotHasEntry(t))
                continue;
            if (t.cardId.isEmpty() && t.vatId.isEmpty()) {
                notes << slotPayeeText(t)
                             + QStringLiteral(": ไม่ได้ส่งออก เพราะไม่มีเลขประจำตัวประชาชนและเลขประจำตัวผู้เสียภาษี");
                continue;
            }
            if (const QString note = nameNote(t); !note.isEmpty())
                notes << slotPayeeText(t) + QStringLiteral(": ") + note;
        }
    }
    return notes;
}

QString joinExportFields(const QStringList& fields)
{
    qsizetype size = 0;
    // The three extra characters are the bar and two quotes: the fields 1 and 7 make |"1"|"7", 8
    // characters. The writing loop must fill exactly this size, because the line starts
    // uninitialised and the pointer has no bounds check.
    for (const QString& field : fields)
        size += field.size() + 3;
    // Written in place into a line of its final size.
    QString line(size, Qt::Uninitialized);
    QChar* to = line.data();
    for (const QString& field : fields) {
        *to++ = QLatin1Char('|');
        *to++ = QLatin1Char('"');
        std::copy(field.cbegin(), field.cend(), to);
        to += field.size();
        *to++ = QLatin1Char('"');
    }
    return line;
}

}  // namespace returns
