#include "core/returns/AttachmentPageRecordset.h"

#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <utility>

namespace returns {

namespace {

constexpr int kItemNotFound = 3265;

struct DeclaredColumn {
    QString name;
    ColumnKind kind;
    int size;
};

// A column of a page row as the builder writes it: its position in the
// recordset and, for a Money column, the position of its satang text.
struct Target {
    ColumnKind kind = ColumnKind::Text;
    int index = -1;
    int satangIndex = -1;
    int size = 0;
};

QString slotName(const QString& base, int slot)
{
    return base + QString::number(slot);
}

QString lineName(const QString& base, int slot, int line)
{
    return base + QString::number(slot) + QString::number(line);
}

bool isAllDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The amount a Money column is given: its "#,##0.00" text, or a number.
QString formattedAmount(const vb::Variant& value)
{
    if (value.isString())
        return value.string();
    if (value.type() == vb::VarType::Currency)
        return Money(value.currency()).format();
    if (value.type() == vb::VarType::Integer || value.type() == vb::VarType::Long)
        return Money::fromWhole(qint64(value.number())).format();
    if (value.isNumeric())
        return Money::fromDouble(value.number()).format();
    vb::Raise(vb::ErrNo::TypeMismatch,
              QStringLiteral("จำนวนเงินต้องเป็นตัวเลข ไม่ใช่ %1").arg(vb::TypeName(value)));
}

// The amount a Money value stands for, for the page sums: the amount its
// "#,##0.00" text shows.
Money amountOf(const vb::Variant& value)
{
    if (value.type() == vb::VarType::Currency)
        return Money(value.currency()).rounded(2, Money::Rounding::HalfAwayFromZero);
    return Money::parse(formattedAmount(value));
}

// "00" to "99", shared by every satang column.
const QString& satangText(int satang)
{
    static const std::array<QString, 100> texts = [] {
        std::array<QString, 100> t;
        for (int n = 0; n < 100; ++n)
            t[size_t(n)] = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        return t;
    }();
    return texts[size_t(satang)];
}

// What splitMoney gives for the amount's "#,##0.00" text, read off the
// amount: whole satang rounded halves away from zero, the baht the text
// shows (toward zero: "-0.50" shows 0 baht) and its two satang digits.
MoneyParts printedParts(Money amount)
{
    const qint64 scaled = amount.scaled();
    qint64 cents = scaled / 100;
    const qint64 rest = scaled % 100;
    if ((rest < 0 ? -rest : rest) * 2 >= 100)
        cents += scaled < 0 ? -1 : 1;
    const qint64 satang = cents % 100;
    return {vb::Variant(Money::fromWhole(cents / 100).toCurrency()), satangText(int(satang < 0 ? -satang : satang))};
}

// What a Currency column is given: a rate or other figure as text is read
// exactly (grouping commas allowed).
vb::Variant currencyValue(const vb::Variant& value)
{
    if (value.isString())
        return vb::Variant(Money::parseFactor(value.string()));
    return value;
}

}  // namespace

MoneyParts splitMoney(const QString& formatted)
{
    if (formatted.size() < 4) {
        vb::Raise(vb::ErrNo::TypeMismatch,
                  QStringLiteral("จำนวนเงิน \"%1\" ไม่อยู่ในรูป #,##0.00").arg(formatted));
    }
    const QString bahtText = formatted.left(formatted.size() - 3);
    const std::optional<Money> baht = Money::tryParse(bahtText);
    if (!baht) {
        vb::Raise(vb::ErrNo::TypeMismatch,
                  QStringLiteral("จำนวนเงิน \"%1\" ไม่อยู่ในรูป #,##0.00").arg(formatted));
    }
    return {vb::Variant(baht->toCurrency()), formatted.right(2)};
}

void putFilingDate(ColumnValues& into, const QString& date, const QString& dayColumn, const QString& monthColumn,
                   const QString& yearColumn)
{
    QString text = date;
    const bool threeParts = QString(date).replace(QLatin1Char('-'), QLatin1Char('/')).count(QLatin1Char('/')) == 2;
    const QString day = threeParts ? FormatDateText(text, 5) : QString();
    const QString month = threeParts ? FormatDateText(text, 6) : QString();
    const QString year = threeParts ? FormatDateText(text, 7) : QString();
    if (!isAllDigits(day) || day.size() > 2 || !isAllDigits(year) || year.size() > 4) {
        vb::Raise(vb::ErrNo::TypeMismatch,
                  QStringLiteral("วันที่ยื่นแบบ \"%1\" ไม่ใช่วันที่ วว/ดด/ปปปป").arg(date));
    }
    into[dayColumn] = vb::Variant(qint32(day.toInt()));
    into[monthColumn] = vb::Variant(GetThaiMonthName(month));
    into[yearColumn] = vb::Variant(qint32(ToBuddhistYear(year).toInt()));
}

AttachmentPageRecordset::AttachmentPageRecordset(AttachmentPageShape shape) : m_shape(std::move(shape)) {}

namespace {

// Every declared column in order, each with its kind and size.
std::vector<DeclaredColumn> declaredColumns(const AttachmentPageShape& shape)
{
    std::vector<DeclaredColumn> out;
    const auto declare = [&](const QString& name, const PageColumn& column) {
        int size = column.size;
        if (auto it = shape.sizeOf.find(name); it != shape.sizeOf.end())
            size = it->second;
        out.push_back({name, column.kind, size});
    };
    for (const PageColumn& column : shape.pageColumns)
        declare(column.name, column);
    for (int slot = 1; slot <= shape.slotsPerPage; ++slot) {
        for (const PageColumn& column : shape.slotColumns)
            declare(slotName(column.name, slot), column);
        for (int line = 1; line <= shape.linesPerSlot; ++line) {
            for (const PageColumn& column : shape.lineColumns)
                declare(lineName(column.name, slot, line), column);
        }
    }
    for (const PageColumn& column : shape.footColumns)
        declare(column.name, column);
    return out;
}

}  // namespace

QStringList AttachmentPageRecordset::columnNames() const
{
    QStringList names;
    for (const DeclaredColumn& column : declaredColumns(m_shape)) {
        names << column.name;
        if (column.kind == ColumnKind::Money)
            names << column.name + QLatin1Char('c');
    }
    return names;
}

int AttachmentPageRecordset::pageCount(int entries) const
{
    if (entries <= 0 || m_shape.slotsPerPage <= 0)
        return 0;
    return (entries + m_shape.slotsPerPage - 1) / m_shape.slotsPerPage;
}

namespace {

// The text of an entry's type: its value in the type column, empty when
// it has none.
QString entryType(const AttachmentEntry& entry, const QString& typeColumn)
{
    const auto it = entry.values.find(typeColumn);
    if (it == entry.values.end() || it->second.isNull() || it->second.isEmpty())
        return {};
    return it->second.isString() ? it->second.string() : vb::TextOf(it->second);
}

// Cuts `positions` (of one type, in order) into pages of `perPage`.
void cutIntoPages(std::vector<AttachmentPage>& into, const QString& type, const std::vector<int>& positions,
                  int perPage)
{
    for (size_t first = 0; first < positions.size(); first += size_t(perPage)) {
        const size_t last = std::min(positions.size(), first + size_t(perPage));
        into.push_back({type, std::vector<int>(positions.begin() + qsizetype(first), positions.begin() + qsizetype(last))});
    }
}

}  // namespace

std::vector<AttachmentPage> AttachmentPageRecordset::pages(const std::vector<AttachmentEntry>& entries) const
{
    std::vector<QString> types(entries.size());
    if (!m_shape.entryTypeColumn.isEmpty()) {
        for (size_t i = 0; i < entries.size(); ++i)
            types[i] = entryType(entries[i], m_shape.entryTypeColumn);
    }
    return pagesOfTypes(types);
}

std::vector<AttachmentPage> AttachmentPageRecordset::pagesOfTypes(const std::vector<QString>& types) const
{
    std::vector<AttachmentPage> out;
    const int perPage = m_shape.slotsPerPage;
    if (perPage <= 0)
        return out;
    if (m_shape.entryTypeColumn.isEmpty()) {
        std::vector<int> all(types.size());
        for (size_t i = 0; i < types.size(); ++i)
            all[i] = int(i);
        cutIntoPages(out, QString(), all, perPage);
        return out;
    }
    std::vector<std::vector<int>> byType(m_shape.pageTypes.size());
    for (size_t i = 0; i < types.size(); ++i) {
        const auto it = std::find(m_shape.pageTypes.begin(), m_shape.pageTypes.end(), types[i]);
        if (it != m_shape.pageTypes.end())
            byType[size_t(it - m_shape.pageTypes.begin())].push_back(int(i));
    }
    for (size_t t = 0; t < byType.size(); ++t)
        cutIntoPages(out, m_shape.pageTypes[t], byType[t], perPage);
    return out;
}

namespace {

// The recordset of a shape and where each declared column went.
class PageWriter {
public:
    explicit PageWriter(const AttachmentPageShape& shape) : m_rs(std::make_shared<ado::Recordset>())
    {
        m_rs->setCursorLocation(ado::adUseClient);
        for (const DeclaredColumn& column : declaredColumns(shape)) {
            Target target;
            target.kind = column.kind;
            target.size = column.size;
            target.index = m_rs->fieldCount();
            switch (column.kind) {
            case ColumnKind::Integer:
                m_rs->Fields().Append(column.name, ado::adInteger);
                break;
            case ColumnKind::Text:
                m_rs->Fields().Append(column.name, ado::adVarWChar, column.size);
                break;
            case ColumnKind::Currency:
                m_rs->Fields().Append(column.name, ado::adCurrency);
                break;
            case ColumnKind::Money:
                m_rs->Fields().Append(column.name, ado::adCurrency);
                target.satangIndex = m_rs->fieldCount();
                m_rs->Fields().Append(column.name + QLatin1Char('c'), ado::adVarWChar, 2);
                break;
            }
            m_targets.insert(column.name, target);
        }
        // The slot columns' targets slot by slot: an entry's values are
        // written without building and hashing their names.
        for (const PageColumn& column : shape.slotColumns) {
            SlotTargets targets{column.name, {}, {}};
            for (int slot = 1; slot <= shape.slotsPerPage; ++slot)
                targets.bySlot.push_back(target(slotName(column.name, slot)));
            for (size_t s = 0; s < shape.pageSums.size(); ++s) {
                if (shape.pageSums[s].first == column.name)
                    targets.sums.push_back(s);
            }
            m_slotTargets.push_back(std::move(targets));
        }
        // The line columns' targets the same way, slot by slot and line by
        // line; a line column feeds the page sums of its name that no slot
        // column feeds.
        for (const PageColumn& column : shape.lineColumns) {
            LineTargets targets{column.name, shape.linesPerSlot, {}, {}};
            for (int slot = 1; slot <= shape.slotsPerPage; ++slot) {
                for (int line = 1; line <= shape.linesPerSlot; ++line)
                    targets.bySlotLine.push_back(target(lineName(column.name, slot, line)));
            }
            for (size_t s = 0; s < shape.pageSums.size(); ++s) {
                const QString& summed = shape.pageSums[s].first;
                const bool ofSlots = std::any_of(shape.slotColumns.begin(), shape.slotColumns.end(),
                                                 [&summed](const PageColumn& c) { return c.name == summed; });
                if (summed == column.name && !ofSlots)
                    targets.sums.push_back(s);
            }
            m_lineTargets.push_back(std::move(targets));
        }
        m_rs->setCursorType(ado::adOpenKeyset);
        m_rs->setLockType(ado::adLockOptimistic);
        m_rs->Open();
    }

    const std::shared_ptr<ado::Recordset>& recordset() const { return m_rs; }

    const Target& target(const QString& name) const
    {
        const auto it = m_targets.constFind(name);
        if (it == m_targets.constEnd()) {
            vb::Raise(kItemNotFound,
                      QStringLiteral("The attachment page has no column \"%1\"").arg(name));
        }
        return *it;
    }

    void write(const QString& name, const vb::Variant& value) { write(target(name), value); }

    // Slot `slot` (from 1) of the slot column `base`; gives the page sums
    // the column goes into (none for a column that is no slot column).
    const std::vector<size_t>& writeSlot(const QString& base, int slot, const vb::Variant& value)
    {
        static const std::vector<size_t> none;
        const SlotTargets* column = slotColumn(base);
        if (column && slot >= 1 && size_t(slot) <= column->bySlot.size()) {
            write(column->bySlot[size_t(slot) - 1], value);
            return column->sums;
        }
        write(slotName(base, slot), value);
        return none;
    }

    // Line `line` (from 1) of slot `slot` (from 1) of the line column
    // `base`; gives the page sums the value goes into (none for a column
    // that is no line column, whose name is then looked up as it stands).
    const std::vector<size_t>& writeLine(const QString& base, int slot, int line, const vb::Variant& value)
    {
        static const std::vector<size_t> none;
        const LineTargets* column = lineColumn(base);
        const size_t at = size_t(slot - 1) * size_t(column ? column->linesPerSlot : 0) + size_t(line - 1);
        if (column && slot >= 1 && line >= 1 && line <= column->linesPerSlot && at < column->bySlotLine.size()) {
            write(column->bySlotLine[at], value);
            return column->sums;
        }
        write(lineName(base, slot, line), value);
        return none;
    }

    // Slot `slot` (from 1) of slot column `column` (its position among the
    // shape's slot columns); gives the page sums the column goes into.
    const std::vector<size_t>& writeSlotAt(size_t column, int slot, const vb::Variant& value)
    {
        const SlotTargets& targets = m_slotTargets[column];
        write(targets.bySlot[size_t(slot) - 1], value);
        return targets.sums;
    }

    void write(const Target& to, const vb::Variant& value)
    {
        if (value.isNull() || value.isEmpty()) {
            m_rs->setValue(to.index, vb::Variant(vb::Null));
            if (to.satangIndex >= 0)
                m_rs->setValue(to.satangIndex, vb::Variant(vb::Null));
            return;
        }
        switch (to.kind) {
        case ColumnKind::Integer:
            m_rs->setValue(to.index, value);
            break;
        case ColumnKind::Text:
            // A number given to a text column is written as its plain text.
            if (value.isString() && value.string().size() <= to.size)
                m_rs->setValue(to.index, value);
            else
                m_rs->setValue(to.index,
                               vb::Variant((value.isString() ? value.string() : vb::CStr(value)).left(to.size)));
            break;
        case ColumnKind::Currency:
            m_rs->setValue(to.index, currencyValue(value));
            break;
        case ColumnKind::Money: {
            const MoneyParts parts = value.type() == vb::VarType::Currency ? printedParts(Money(value.currency()))
                                                                           : splitMoney(formattedAmount(value));
            m_rs->setValue(to.index, parts.baht);
            m_rs->setValue(to.satangIndex, vb::Variant(parts.satang));
            break;
        }
        }
    }

private:
    std::shared_ptr<ado::Recordset> m_rs;
    QHash<QString, Target> m_targets;
    struct SlotTargets {
        QString base;
        std::vector<Target> bySlot;
        std::vector<size_t> sums;  // the page sums of this column
    };
    std::vector<SlotTargets> m_slotTargets;
    struct LineTargets {
        QString base;
        int linesPerSlot;
        std::vector<Target> bySlotLine;  // (slot - 1) * linesPerSlot + line - 1
        std::vector<size_t> sums;        // the page sums of this column
    };
    std::vector<LineTargets> m_lineTargets;
    // The slot columns found by the text of the names asked for: the
    // entries of a build share their names' texts, and every name given
    // lives as long as the build, so a text seen once is that column.
    // Names made afresh for each entry are not all kept: past the first
    // few, a name is found by comparing it with the columns' names.
    static constexpr size_t kSeenNames = 32;
    std::vector<std::pair<const QChar*, const SlotTargets*>> m_seen;
    std::vector<std::pair<const QChar*, const LineTargets*>> m_seenLines;

    const SlotTargets* slotColumn(const QString& base)
    {
        for (const auto& [text, column] : m_seen) {
            if (text == base.constData())
                return column;
        }
        for (const SlotTargets& column : m_slotTargets) {
            if (column.base == base) {
                if (m_seen.size() < kSeenNames)
                    m_seen.emplace_back(base.constData(), &column);
                return &column;
            }
        }
        return nullptr;
    }

    const LineTargets* lineColumn(const QString& base)
    {
        for (const auto& [text, column] : m_seenLines) {
            if (text == base.constData())
                return column;
        }
        for (const LineTargets& column : m_lineTargets) {
            if (column.base == base) {
                if (m_seenLines.size() < kSeenNames)
                    m_seenLines.emplace_back(base.constData(), &column);
                return &column;
            }
        }
        return nullptr;
    }
};

}  // namespace

std::shared_ptr<ado::Recordset> AttachmentPageRecordset::build(const std::vector<AttachmentEntry>& entries,
                                                               const ColumnValues& everyPage) const
{
    return build(entries, everyPage, pages(entries));
}

namespace {

// The page rows of `laid`: each page's number, the values every page
// repeats, its type, then its slots by `fillSlots(writer, page, sums)`,
// then its sums. The columns of a page row are found once a build.
template <typename FillSlots>
std::shared_ptr<ado::Recordset> writePages(const AttachmentPageShape& shape, const ColumnValues& everyPage,
                                           const std::vector<AttachmentPage>& laid, FillSlots fillSlots)
{
    PageWriter writer(shape);
    if (laid.empty())
        return writer.recordset();
    ado::Recordset& rs = *writer.recordset();
    const Target* number = shape.pageNumberColumn.isEmpty() ? nullptr : &writer.target(shape.pageNumberColumn);
    std::vector<std::pair<const Target*, const vb::Variant*>> repeated;
    for (const auto& [name, value] : everyPage)
        repeated.emplace_back(&writer.target(name), &value);
    const Target* type = shape.pageTypeColumn.isEmpty() ? nullptr : &writer.target(shape.pageTypeColumn);
    std::vector<const Target*> sumTargets;
    for (const auto& sum : shape.pageSums)
        sumTargets.push_back(&writer.target(sum.second));
    for (size_t p = 0; p < laid.size(); ++p) {
        const AttachmentPage& page = laid[p];
        std::vector<Money> sums(shape.pageSums.size());
        rs.AddNew();
        if (number)
            writer.write(*number, vb::Variant(qint32(p + 1)));
        for (const auto& [target, value] : repeated)
            writer.write(*target, *value);
        if (type)
            writer.write(*type, vb::Variant(page.type));
        fillSlots(writer, page, sums);
        for (size_t s = 0; s < sums.size(); ++s) {
            // A Money column splits the sum as its text; another takes the text.
            const Target& to = *sumTargets[s];
            writer.write(to, to.kind == ColumnKind::Money ? vb::Variant(sums[s].toCurrency())
                                                          : vb::Variant(sums[s].format()));
        }
        rs.Update();
    }
    return writer.recordset();
}

}  // namespace

std::shared_ptr<ado::Recordset> AttachmentPageRecordset::build(const std::vector<AttachmentEntry>& entries,
                                                               const ColumnValues& everyPage,
                                                               const std::vector<AttachmentPage>& laid) const
{
    int entryNumber = 0;
    const auto fillSlots = [&](PageWriter& writer, const AttachmentPage& page, std::vector<Money>& sums) {
        for (size_t i = 0; i < page.entries.size(); ++i) {
            const int slot = int(i) + 1;
            const AttachmentEntry& entry = entries[size_t(page.entries[i])];
            writer.writeSlot(m_shape.entryNumberColumn, slot, vb::Variant(qint32(++entryNumber)));
            for (const auto& [name, value] : entry.values) {
                for (const size_t s : writer.writeSlot(name, slot, value)) {
                    if (!value.isNull() && !value.isEmpty())
                        sums[s] += amountOf(value);
                }
            }
            const int lines = std::min(int(entry.lines.size()), m_shape.linesPerSlot);
            for (int line = 1; line <= lines; ++line) {
                const ColumnValues& values = entry.lines[size_t(line - 1)];
                for (const auto& [name, value] : values) {
                    for (const size_t s : writer.writeLine(name, slot, line, value)) {
                        if (!value.isNull() && !value.isEmpty())
                            sums[s] += amountOf(value);
                    }
                }
            }
        }
    };
    return writePages(m_shape, everyPage, laid, fillSlots);
}

std::shared_ptr<ado::Recordset> AttachmentPageRecordset::buildSlots(const std::vector<SlotValues>& entries,
                                                                    const ColumnValues& everyPage,
                                                                    const std::vector<AttachmentPage>& laid) const
{
    const auto numbered = std::find_if(m_shape.slotColumns.begin(), m_shape.slotColumns.end(),
                                       [this](const PageColumn& c) { return c.name == m_shape.entryNumberColumn; });
    const size_t numberAt = size_t(numbered - m_shape.slotColumns.begin());
    int entryNumber = 0;
    const auto fillSlots = [&](PageWriter& writer, const AttachmentPage& page, std::vector<Money>& sums) {
        for (size_t i = 0; i < page.entries.size(); ++i) {
            const int slot = int(i) + 1;
            const SlotValues& values = entries[size_t(page.entries[i])];
            writer.writeSlot(m_shape.entryNumberColumn, slot, vb::Variant(qint32(++entryNumber)));
            for (size_t c = 0; c < values.size() && c < m_shape.slotColumns.size(); ++c) {
                const vb::Variant& value = values[c];
                if (c == numberAt || value.isEmpty())
                    continue;
                for (const size_t s : writer.writeSlotAt(c, slot, value)) {
                    if (!value.isNull())
                        sums[s] += amountOf(value);
                }
            }
        }
    };
    return writePages(m_shape, everyPage, laid, fillSlots);
}

}  // namespace returns
