#pragma once

#include "platform/vb/Variant.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace ado {
class Recordset;
}

namespace returns {

// The kinds of column of an attachment page. A Money column declares two
// recordset columns side by side: the whole baht as currency under its own
// name, and the two satang digits as a 2-character text under the name
// with "c" appended ("typeamount11", "typeamount11c"). A value given to a
// Money column is its "#,##0.00" text (or a number, formatted so first: a
// Currency value splits as its "#,##0.00" text would, without the text).
// A Currency column given a text reads it exactly ("3.00", "1,250.5").
// Null or Empty leaves a column Null.
enum class ColumnKind { Integer, Text, Currency, Money };

struct PageColumn {
    QString name;  // base name: "vat_id", "pthname", "typeamount", "typeamountsum"
    ColumnKind kind;
    int size = 0;  // Text: the declared length in characters
};

// The shape of one form's attachment pages: which columns a page row has,
// in which order, and how many slots and lines it takes. Columns are
// declared in this order: pageColumns, then for slot 1..slotsPerPage the
// slot's slotColumns (base name + slot digit) followed by its lines'
// lineColumns (base name + slot digit + line digit, line by line), then
// footColumns.
//
// The entries are laid on pages in one of two ways:
// - slot after slot (no entryTypeColumn): the entries in their order,
//   slotsPerPage to a page, every page but the last one full;
// - by type (entryTypeColumn names the slot column that holds an entry's
//   type): the entries are taken type by type in the order of pageTypes,
//   each type's entries in their own order, slotsPerPage to a page. A page
//   never mixes types, so a type's last page may be short although entries
//   of later types follow; a type without entries has no page; an entry
//   whose type pageTypes does not list goes on no page.
struct AttachmentPageShape {
    int slotsPerPage = 6;
    int linesPerSlot = 3;
    std::vector<PageColumn> pageColumns;
    std::vector<PageColumn> slotColumns;
    std::vector<PageColumn> lineColumns;
    std::vector<PageColumn> footColumns;
    // Declared sizes that differ from the base column's: "typedetail63" 60.
    std::map<QString, int> sizeOf;
    // The page number (1, 2, ...) goes to this page column; empty: none.
    QString pageNumberColumn = QStringLiteral("id");
    // The entry number goes to this slot column: it runs over the placed
    // entries page after page (1 for the first slot of the first page) and
    // is never reset, neither at a new page nor at a new type. Slot after
    // slot this is slotsPerPage * (page - 1) + slot; by type, 3 entries of
    // type "1" and 1 of type "2" give 4 to the first slot of page 2. A Text
    // column takes the number as its plain text ("1").
    QString entryNumberColumn = QStringLiteral("gid");
    // Pages by type: the slot column of an entry's type ("type"; empty:
    // slot after slot), the types in page order ("1" ... "5"), and the page
    // column that takes the page's type ("Gtype"; empty: none).
    QString entryTypeColumn;
    std::vector<QString> pageTypes;
    QString pageTypeColumn;
    // Page sums: a Money slot or line column summed over the entries or
    // lines placed on the page into a Money foot column ("typeamount" into
    // "typeamountsum", "salary" into "salarysum"). A slot column sums one
    // value per entry, a line column one per placed line.
    std::vector<std::pair<QString, QString>> pageSums;
};

// Values by base column name. A name the shape lacks is a programming
// fault (error 3265 is raised).
using ColumnValues = std::map<QString, vb::Variant>;

// One slot's entry: its own values (its type among them when pages go by
// type) and up to linesPerSlot lines. Lines beyond linesPerSlot are
// dropped (neither placed nor summed).
struct AttachmentEntry {
    ColumnValues values;
    std::vector<ColumnValues> lines;
};

// The whole baht and the satang text of a "#,##0.00" text: the text
// without its last three characters read back as a number, and its last
// two characters ("1,234.50" gives 1234 and "50"; "0.75" gives 0 and
// "75"). A text shorter than 4 characters, or whose baht part is no
// number, raises error 13.
struct MoneyParts {
    vb::Variant baht;  // a Currency
    QString satang;
};
MoneyParts splitMoney(const QString& formatted);

// The filing-date columns of a "dd/mm/yyyy" text (a "-" counts as "/"):
// the day as an integer, the Thai name of a two-digit month (empty for
// any other month text) and the Buddhist year as an integer. Written into
// `into` under the given names. Raises error 13 for a date that does not
// split into three parts with a numeric day and year.
void putFilingDate(ColumnValues& into, const QString& date, const QString& dayColumn = QStringLiteral("pay_day"),
                   const QString& monthColumn = QStringLiteral("pay_month"),
                   const QString& yearColumn = QStringLiteral("pay_year"));

// One attachment page: the type of its entries (empty when pages are
// filled slot after slot) and the entries placed on it, slot by slot, as
// their positions in the entries given (from 0).
struct AttachmentPage {
    QString type;
    std::vector<int> entries;
};

// The in-memory print data of a return's or form's attachment pages: one
// row per page, in page order, with the entries laid on the pages as the
// shape says. Columns of a slot or line without an entry stay Null; texts longer
// than their declared column are cut to it. The recordset is returned
// open with the last page as its current row (none when there are no
// entries).
class AttachmentPageRecordset {
public:
    explicit AttachmentPageRecordset(AttachmentPageShape shape);

    const AttachmentPageShape& shape() const { return m_shape; }
    // Every declared column, in order (Money columns as their two).
    QStringList columnNames() const;
    // Pages for `entries` entries slot after slot: a part page counts as one.
    int pageCount(int entries) const;
    // The pages of `entries` as the shape lays them, in page order.
    std::vector<AttachmentPage> pages(const std::vector<AttachmentEntry>& entries) const;
    // The same for entries known by their types alone: `types` holds each
    // entry's type in entry order (not read when pages go slot after slot).
    std::vector<AttachmentPage> pagesOfTypes(const std::vector<QString>& types) const;

    // `everyPage` holds the values repeated on every page row (page and
    // foot columns: the withholder's ids, the signer, the filing date); the
    // page number, the page's type and the page sums are each page's own.
    std::shared_ptr<ado::Recordset> build(const std::vector<AttachmentEntry>& entries,
                                          const ColumnValues& everyPage) const;
    // The same on the pages `pages(entries)` gave, for a caller that keeps them.
    std::shared_ptr<ado::Recordset> build(const std::vector<AttachmentEntry>& entries, const ColumnValues& everyPage,
                                          const std::vector<AttachmentPage>& laid) const;

    // An entry given by position: a value per slot column, in the order of
    // slotColumns. The entry-number column's value is not read (the builder
    // numbers the entries), an Empty value leaves its column as an entry
    // without it would; it has no lines.
    using SlotValues = std::vector<vb::Variant>;
    // The rows `build` makes of the same values given by name, on the pages
    // `laid` (as pagesOfTypes gives them): each slot column is found once
    // a build, not once a value.
    std::shared_ptr<ado::Recordset> buildSlots(const std::vector<SlotValues>& entries, const ColumnValues& everyPage,
                                               const std::vector<AttachmentPage>& laid) const;

private:
    AttachmentPageShape m_shape;
};

}  // namespace returns
