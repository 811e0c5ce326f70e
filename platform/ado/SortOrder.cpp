/*
 * Parses a sort text into keys, each tied to a field's index and type, and reorders a list of
 * cache row numbers by them. The constructor resolves names once, so sorting needs only indexes.
 * The sort copies the key cells out of the cache, orders positions in the list by comparing those
 * copies, and then rewrites the list.
 */
#include "platform/ado/SortOrder.h"

#include "platform/ado/JetDialect.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/RecordCache.h"
#include "platform/ado/ValueConversion.h"

#include <QRegularExpression>

#include <algorithm>

namespace ado {

SortOrder::SortOrder(const QString& text, const std::vector<FieldInfo>& fields)
{
    static const QRegularExpression item(
        QStringLiteral("^\\s*(?:\\[([^\\]]+)\\]|([^\\s\\[\\]]+))\\s*(ASC|DESC)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // Blank text gives no keys, but an empty part, as in "Name,", fails the match below and
    // raises.
    if (text.trimmed().isEmpty())
        return;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const auto m = item.match(part);
        if (!m.hasMatch())
            raiseAdo(AdoErr::InvalidArgument,
                     QStringLiteral("The sort order \"%1\" cannot be read.").arg(text));
        // Brackets allow blanks in a name, as in "[Order Date] DESC".
        const QString name = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        Key key;
        key.field = -1;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                key.field = int(i);
                key.type = fields[i].type;
                break;
            }
        }
        if (key.field < 0)
            raiseAdo(AdoErr::ItemNotFound,
                     QStringLiteral("The sort names \"%1\", which is no field of the records.").arg(name));
        key.descending = m.captured(3).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        m_keys.push_back(key);
    }
}

int SortOrder::compare(const SqlValue& a, const SqlValue& b, int type)
{
    // Null against a value gives 0 - 1 = -1; two Nulls give 0.
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    // When either side does not read as a date, the pair falls through to the number and text
    // rules.
    if (type == adDate || type == adDBTimeStamp) {
        const auto da = storedDate(a);
        const auto db = storedDate(b);
        if (da && db)
            return da->serial() < db->serial() ? -1 : (db->serial() < da->serial() ? 1 : 0);
    }
    if (a.isNumber() && b.isNumber()) {
        const double x = a.number();
        const double y = b.number();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.isNumber() != b.isNumber())
        return a.isNumber() ? -1 : 1;  // numbers before text, as SQLite orders them
    return jet::compareText(a.text(), b.text());  // the order ORDER BY gives text
}

void SortOrder::sort(std::vector<int>& rows, const RecordCache& cache) const
{
    // Each key is read once, not at every comparison.
    const size_t width = m_keys.size();
    // One flat array: with two keys, the cells of the row at position 3 are at 6 and 7.
    std::vector<SqlValue> keys;
    keys.reserve(rows.size() * width);
    for (int row : rows) {
        for (const Key& key : m_keys)
            keys.push_back(cache.cell(row, key.field));
    }
    // Positions in `rows` are sorted, not row numbers, because the keys are indexed by position.
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        for (size_t k = 0; k < width; ++k) {
            const int c = compare(keys[a * width + k], keys[b * width + k], m_keys[k].type);
            // Descending reverses the whole result, so Nulls then come last.
            if (c != 0)
                return m_keys[k].descending ? c > 0 : c < 0;
        }
        return false;
    });
    std::vector<int> sorted;
    sorted.reserve(rows.size());
    for (size_t i : order)
        sorted.push_back(rows[i]);
    rows = std::move(sorted);
}

}  // namespace ado
