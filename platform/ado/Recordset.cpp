#include "platform/ado/Recordset.h"

#include "platform/ado/Connection.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/QueryLoader.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/RowFeed.h"
#include "platform/ado/Savepoint.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/ValueConversion.h"
#include "platform/ado/WriteBack.h"

#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace ado {

namespace {

using RowState = RecordCache::RowState;

// A bare table name, as the update merge opens a table directly.
bool isTableName(const QString& source)
{
    static const QRegularExpression name(QStringLiteral("^\\s*(\\[[^\\]]+\\]|[A-Za-z_][\\w$]*)\\s*$"));
    return name.match(source).hasMatch();
}

QString tableSelect(const QString& source)
{
    QString name = source.trimmed();
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    return QStringLiteral("SELECT * FROM ") + QuoteName(name);
}

// The same in the program's SQL, for the translator to name in the
// engine's own way.
QString tableSelect(const QString& source, QChar open, QChar close)
{
    QString name = source.trimmed();
    if (name.startsWith(open) && name.endsWith(close))
        name = name.mid(1, name.size() - 2);
    return QStringLiteral("SELECT * FROM ") + open + name + close;
}

}  // namespace

Recordset::Recordset() : m_fieldCollection(*this) {}

Recordset::~Recordset() = default;

// ---- properties and fields ------------------------------------------------

void Recordset::setCursorType(CursorTypeEnum type)
{
    if (m_open)
        raiseAdo(AdoErr::ObjectOpen);
    m_cursorType = type;
}

void Recordset::setLockType(LockTypeEnum type)
{
    if (m_open)
        raiseAdo(AdoErr::ObjectOpen);
    m_lockType = type;
}

void Recordset::setCursorLocation(CursorLocationEnum location)
{
    if (m_open)
        raiseAdo(AdoErr::ObjectOpen);
    m_cursorLocation = location;
}

void Recordset::appendField(FieldInfo field)
{
    if (m_open)
        raiseAdo(AdoErr::ObjectOpen);
    if (field.name.isEmpty() || fieldIndex(field.name) >= 0)
        raiseAdo(AdoErr::IllegalOperation,
                 QStringLiteral("A field named \"%1\" cannot be appended: the name is empty or "
                                "taken.")
                     .arg(field.name));
    // The name index grows with the field: rebuilding it for each field
    // made a recordset of n fields cost n * n lookups to build.
    const int index = int(m_fields.size());
    m_fieldIndex.insert(field.name.toLower(), index);
    m_exactFieldIndex.insert(field.name, index);
    m_fieldReads.push_back(readOf(field.type));
    m_fieldWrites.push_back(FieldWrite::Allowed);  // in memory, every field takes values
    m_fields.push_back(std::move(field));
}

Recordset::FieldRead Recordset::readOf(int type)
{
    if (keepsStoredKind(type))
        return FieldRead::Stored;
    return type == adCurrency ? FieldRead::Amount : FieldRead::Converted;
}

void Recordset::reindexFields()
{
    m_fieldIndex.clear();
    m_exactFieldIndex.clear();
    m_fieldReads.clear();
    m_fieldReads.reserve(m_fields.size());
    m_fieldWrites.clear();
    m_fieldWrites.reserve(m_fields.size());
    for (const FieldInfo& field : m_fields) {
        m_fieldReads.push_back(readOf(field.type));
        m_fieldWrites.push_back(field.autoIncrement            ? FieldWrite::AutoNumber
                                : field.baseTable != m_table ? FieldWrite::OtherTable
                                                             : FieldWrite::Allowed);
    }
}

int Recordset::fieldIndex(const QString& name) const
{
    if (m_fieldIndex.isEmpty()) {
        // The first of equal names wins.
        for (int i = int(m_fields.size()) - 1; i >= 0; --i)
            m_fieldIndex.insert(m_fields[size_t(i)].name.toLower(), i);
        // A name asked for as the field spells it (the usual case) is found
        // without lowering it first.
        for (const FieldInfo& field : m_fields)
            m_exactFieldIndex.insert(field.name, m_fieldIndex.value(field.name.toLower()));
    }
    if (const auto exact = m_exactFieldIndex.constFind(name); exact != m_exactFieldIndex.constEnd())
        return *exact;
    return m_fieldIndex.value(name.toLower(), -1);
}

const FieldInfo& Recordset::fieldInfo(int index) const
{
    if (index < 0 || index >= fieldCount())
        raiseAdo(AdoErr::ItemNotFound);
    return m_fields[size_t(index)];
}

// ---- opening and closing --------------------------------------------------

void Recordset::Open(const QString& source, Connection& connection, CursorTypeEnum cursorType,
                     LockTypeEnum lockType, int options,
                     const std::vector<vb::Variant>& parameters)
{
    if (m_open)
        raiseAdo(AdoErr::ObjectOpen);
    if (connection.State() != adStateOpen)
        raiseAdo(AdoErr::ObjectClosed, QStringLiteral("The connection is not open."));
    const bool asyncFetch = options != adCmdUnspecified && (options & adAsyncFetch) != 0;
    if (asyncFetch)
        options &= ~adAsyncFetch;
    const bool table = options == adCmdTable || options == adCmdTableDirect
                       || ((options == adCmdUnknown || options == adCmdUnspecified)
                           && isTableName(source));
    SharedDatabase* db = connection.database().get();
    QString jetSql;
    if (!table)
        jetSql = source;
    else if (db->dialect() != SharedDatabase::Dialect::Sqlite)
        jetSql = tableSelect(source, QLatin1Char('['), QLatin1Char(']'));
    const QString sql = jetSql.isEmpty() ? tableSelect(source) : jet::translate(jetSql, db);
    std::vector<SqlValue> values;
    values.reserve(parameters.size());
    for (const vb::Variant& p : parameters)
        values.push_back(toBound(p));

    m_db = connection.database();
    m_jetSql = jetSql;
    m_sql = sql;
    m_parameters = std::move(values);
    m_inMemory = false;
    m_asyncFetch = asyncFetch;
    m_filterText.clear();
    m_sortText.clear();
    try {
        load();
    } catch (...) {
        m_writer.reset();
        m_db.reset();
        m_fields.clear();
        reindexFields();
        throw;
    }
    m_source = source;
    if (cursorType != adOpenUnspecified)
        m_cursorType = cursorType;
    if (lockType != adLockUnspecified)
        m_lockType = lockType;
    if (m_cursorLocation == adUseServer)
        m_cursorLocation = connection.CursorLocation();
    finishOpen();
}

void Recordset::Open()
{
    if (m_open)
        raiseAdo(AdoErr::ObjectOpen);
    if (m_fields.empty())
        raiseAdo(AdoErr::IllegalOperation,
                 QStringLiteral("A recordset opened without a source needs its fields appended first."));
    m_inMemory = true;
    m_writer.reset();
    m_feed.reset();
    m_db.reset();
    m_table.clear();
    m_identity.reset();
    m_source.clear();
    m_jetSql.clear();
    m_filterText.clear();
    m_sortText.clear();
    m_filter = ado::Filter();
    m_sort = SortOrder();
    m_bookmarkBase += m_cache.rowCount();
    m_cache.reset(fieldCount());
    finishOpen();
}

void Recordset::load()
{
    // A server's translation depends on what the schema says of the
    // tables (which sort keys can hold Null): a requery after the schema
    // changed is translated anew. The translation cache makes this cheap.
    if (!m_jetSql.isEmpty())
        m_sql = jet::translate(m_jetSql, m_db.get());
    RecordCache cache;
    // A plain read shows its first rows at once and reads the rest as
    // they are asked for; under a filter or a sort every row is needed.
    std::unique_ptr<RowFeed> feed;
    const bool plain = m_filterText.isEmpty() && m_sortText.isEmpty();
    QueryLoader::Result result = QueryLoader::load(*m_db, m_sql, m_parameters, cache, plain ? &feed : nullptr,
                                                   kFirstFedRows, m_asyncFetch);
    // Filter and sort are read against the fields as they are now; a
    // failure leaves the recordset as it was.
    ado::Filter filter = ado::Filter(m_filterText, result.fields);
    SortOrder sort(m_sortText, result.fields);
    m_bookmarkBase += m_cache.rowCount();  // bookmarks of the old rows name nothing now
    // The kept writes may hold texts of the old cache bound: they go first.
    m_writer.reset();
    m_cache = std::move(cache);
    if (feed)
        feed->setCache(m_cache);
    m_feed = std::move(feed);
    readOnWhenIdle();
    m_fields = std::move(result.fields);
    m_table = std::move(result.table);
    m_writer.reset();
    m_identity.reset();
    m_filter = std::move(filter);
    m_sort = std::move(sort);
    reindexFields();
}

void Recordset::finishOpen()
{
    m_open = true;
    endEdit();
    m_rowBeforeAdd = -1;
    rebuildView();
    m_pos = 0;
    m_currentDeleted = false;
    settleCurrent();
    m_moveComplete.notify(adRsnMove);
}

void Recordset::Close()
{
    if (!m_open)
        return;
    m_open = false;
    endEdit();
    m_feed.reset();
    m_writer.reset();  // before the cache whose texts it may hold bound
    m_bookmarkBase += m_cache.rowCount();
    m_cache.reset(0);
    m_view.showAll(0);
    m_filterText.clear();
    m_sortText.clear();
    m_filter = ado::Filter();
    m_sort = SortOrder();
    m_writer.reset();
    m_db.reset();
    settleCurrent();
    if (!m_inMemory) {
        m_fields.clear();
        reindexFields();
    }
}

void Recordset::requireOpen() const
{
    if (!m_open)
        raiseAdo(AdoErr::ObjectClosed);
}

bool Recordset::batchMode() const
{
    return m_lockType == adLockBatchOptimistic;
}

// Inline where it is called below: every assignment checks it.
Q_ALWAYS_INLINE void Recordset::requireUpdatable(int field) const
{
    if (m_inMemory)
        return;
    if (m_lockType == adLockReadOnly || m_table.isEmpty())
        raiseAdo(AdoErr::NotUpdatable);
    if (field < 0)
        return;
    switch (m_fieldWrites[size_t(field)]) {
    case FieldWrite::Allowed: return;
    case FieldWrite::AutoNumber:
        raiseAdo(AdoErr::FieldValue,
                 QStringLiteral("The field %1 is an auto-number: the database gives its value.")
                     .arg(m_fields[size_t(field)].name));
    case FieldWrite::OtherTable:
        raiseAdo(AdoErr::FieldValue,
                 QStringLiteral("The field %1 cannot be changed here: it is not a column of the "
                                "table %2.")
                     .arg(m_fields[size_t(field)].name, m_table));
    }
}

// ---- values ---------------------------------------------------------------

vb::Variant Recordset::value(int index) const
{
    if (m_current < 0)
        currentRow();  // raises, closed or with no current record
    Q_ASSERT(m_current == currentRow());
    if (size_t(index) >= m_fieldReads.size())
        raiseAdo(AdoErr::ItemNotFound);
    // The row was found at the move; a field whose type keeps the stored
    // kind (text, whole numbers of most fields) takes its value as it is,
    // and an amount stored as a real (most of them) becomes a Currency,
    // neither through a SqlValue.
    const int row = m_current;
    const SqlValue::Kind kind = m_cache.kind(row, index);
    switch (m_fieldReads[size_t(index)]) {
    case FieldRead::Stored:
        switch (kind) {
        case SqlValue::Kind::Text: return vb::Variant(m_cache.text(row, index));
        case SqlValue::Kind::Integer: return wholeVariant(m_cache.integer(row, index));
        case SqlValue::Kind::Real: return vb::Variant(m_cache.real(row, index));
        case SqlValue::Kind::Null: return vb::Null;
        }
        break;
    case FieldRead::Amount:
        if (kind == SqlValue::Kind::Real)
            return amountVariant(m_cache.real(row, index));
        break;
    case FieldRead::Converted: break;
    }
    return toVariant(m_cache.cell(row, index), m_fields[size_t(index)].type);
}

vb::Variant Recordset::value(const QString& name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        raiseAdo(AdoErr::ItemNotFound, QStringLiteral("There is no field named %1.").arg(name));
    return value(index);
}

vb::Variant Recordset::originalValue(int index) const
{
    const int row = currentRow();
    if (index < 0 || index >= fieldCount())
        raiseAdo(AdoErr::ItemNotFound);
    const RecordCache::Change* change = m_cache.change(row);
    if (m_cache.state(row) == RowState::Added)
        return vb::Null;
    return toVariant(change ? change->original[size_t(index)] : m_cache.cell(row, index),
                     m_fields[size_t(index)].type);
}

void Recordset::setValue(const QString& name, const vb::Variant& value)
{
    const int index = fieldIndex(name);
    if (index < 0)
        raiseAdo(AdoErr::ItemNotFound, QStringLiteral("There is no field named %1.").arg(name));
    setValue(index, value);
}

void Recordset::setValue(int index, const vb::Variant& value)
{
    // The row was found at the move (as value() finds it).
    if (m_current < 0)
        currentRow();  // raises, closed or with no current record
    Q_ASSERT(m_current == currentRow());
    const int row = m_current;
    if (index < 0 || index >= fieldCount())
        raiseAdo(AdoErr::ItemNotFound);
    requireUpdatable(index);
    const FieldInfo& field = m_fields[size_t(index)];
    // Text into a text field of a row being edited or added (the common
    // assignment): its UTF-8 goes straight into the cache, and is checked
    // for U+0000 on the way there. Nothing else runs before it is kept. A
    // text the writer leaves (U+0000, a surrogate) takes the way below.
    if (m_editMode != adEditNone && value.isString() && field.isText()) {
        const QString& text = value.string();
        const qsizetype bytes = m_cache.stageText(text);
        if (bytes >= 0) {
            requireTextFits(text, field);
            if (!m_inMemory)
                m_cache.noteChange(row, index);
            if (m_cache.state(row) == RowState::Unchanged)
                m_cache.setState(row, RowState::Modified);
            m_cache.keepStagedText(row, index, bytes);
            m_fieldChange.notify(index);
            return;
        }
    }
    const SqlValue stored = toStored(value, field);
    const bool firstChange = m_editMode == adEditNone;
    if (firstChange) {
        m_willChangeRecord.notify(adRsnFirstChange, 1);
        beginEdit(row);
    }
    // An edit just begun holds the row as it is: its first change keeps
    // that copy rather than reading the row once more.
    if (!m_inMemory)
        m_cache.noteChange(row, index, firstChange ? &m_editCells : nullptr);
    if (m_cache.state(row) == RowState::Unchanged)
        m_cache.setState(row, RowState::Modified);
    m_cache.setCell(row, index, stored);
    m_fieldChange.notify(index);
}

// ---- editing --------------------------------------------------------------

void Recordset::beginEdit(int row)
{
    m_editMode = adEditInProgress;
    m_editRow = row;
    m_editCells = m_cache.rowValues(row);
    m_editState = m_cache.state(row);
    const RecordCache::Change* change = m_cache.change(row);
    m_editChange = change ? std::optional<RecordCache::Change>(*change) : std::nullopt;
}

void Recordset::endEdit()
{
    m_editMode = adEditNone;
    m_editRow = -1;
    m_editCells.clear();
    m_editChange.reset();
}

void Recordset::writeCurrentEdit()
{
    if (m_editMode != adEditNone)
        Update();
}

void Recordset::AddNew()
{
    requireOpen();
    requireUpdatable(-1);
    writeCurrentEdit();
    readRest();
    m_willChangeRecord.notify(adRsnAddNew, 1);
    const bool onRecord = m_pos >= 0 && m_pos < m_view.size() && !m_currentDeleted;
    m_rowBeforeAdd = onRecord ? m_view.rowAt(m_pos) : -1;
    const int row = m_cache.appendNew();
    m_view.append(row);
    m_editMode = adEditAdd;
    m_editRow = row;
    m_editCells.clear();
    m_editState = RowState::Added;
    m_editChange.reset();
    m_pos = m_view.size() - 1;
    m_currentDeleted = false;
    settleCurrent();
    m_moveComplete.notify(adRsnAddNew);
}

void Recordset::Update()
{
    requireOpen();
    if (m_editMode == adEditNone)
        return;
    const int row = m_editRow;
    if (m_inMemory) {
        m_cache.setState(row, RowState::Unchanged);
        m_cache.dropChange(row);
    } else if (batchMode()) {
        m_cache.markPending(row);
    } else {
        writeRows({row});  // on failure the edit stays open, nothing lost
    }
    endEdit();
}

void Recordset::UpdateBatch()
{
    requireOpen();
    if (m_editMode != adEditNone) {
        if (!batchMode() || m_inMemory) {
            Update();
            return;
        }
        m_cache.markPending(m_editRow);
        endEdit();
    }
    if (!m_inMemory && !m_cache.pending().empty())
        writeRows(m_cache.pending());
}

void Recordset::writeRows(const std::vector<int>& rows, bool announce)
{
    const std::vector<int> toWrite = rows;  // the pending list changes below
    if (!m_writer)
        m_writer = std::make_unique<WriteBack>(*m_db, m_table, m_fields, m_identity);
    WriteBack& writer = *m_writer;
    std::vector<WriteBack::Written> written;
    written.reserve(toWrite.size());
    try {
        Savepoint group(*m_db);
        for (int row : toWrite) {
            if (announce)
                m_willChangeRecord.notify(m_cache.state(row) == RowState::Deleted ? adRsnDelete
                                                                                 : adRsnUpdate,
                                          1);
            switch (m_cache.state(row)) {
            case RowState::Added: written.push_back(writer.insert(m_cache, row)); break;
            case RowState::Modified: written.push_back(writer.update(m_cache, row)); break;
            case RowState::Deleted: written.push_back(writer.remove(m_cache, row)); break;
            default: break;
            }
        }
        group.release();
    } catch (...) {
        // A failed write gives up the kept statements: one a server can no
        // longer run (a column's type changed under it) would fail every
        // later save, where statements prepared afresh may not.
        m_writer.reset();
        throw;
    }
    // Only now, with every row in the database, does the cache follow.
    bool currentChanged = false;
    const int current = (m_pos >= 0 && m_pos < m_view.size()) ? m_view.rowAt(m_pos) : -1;
    for (const WriteBack::Written& w : written) {
        if (w.deleted) {
            m_cache.setState(w.row, RowState::Gone);
        } else {
            m_cache.setRowid(w.row, w.rowid);
            if (w.newLocator) {
                for (int field : writer.locatorFields())
                    m_cache.setCell(w.row, field, SqlValue::integer(w.rowid));
            }
            if (const WriteBack::Written::ReadBack* back = w.readBack.get()) {
                for (const auto& [field, value] : back->values)
                    m_cache.setCell(w.row, field, value);
                for (const WriteBack::Written::ReadBack::Text& text : back->texts)
                    m_cache.setText(w.row, text.field, back->textBytes.constData() + text.offset, text.size);
            }
            m_cache.setState(w.row, RowState::Unchanged);
            currentChanged = currentChanged || w.row == current;
        }
        m_cache.dropChange(w.row);
    }
    if (toWrite == m_cache.pending()) {
        m_cache.clearPending();
    } else {
        for (int row : toWrite)
            m_cache.unmarkPending(row);
    }
    if (currentChanged)
        m_fieldChange.notify(-1);
}

void Recordset::discardRow(int row)
{
    m_cache.setState(row, RowState::Gone);
    m_cache.dropChange(row);
    m_cache.unmarkPending(row);
    m_view.remove(row);
}

void Recordset::CancelUpdate()
{
    requireOpen();
    if (m_editMode == adEditNone)
        return;
    const int row = m_editRow;
    if (m_editMode == adEditAdd) {
        m_willChangeRecord.notify(adRsnUndoAddNew, 1);
        endEdit();
        discardRow(row);
        const int back = m_rowBeforeAdd >= 0 ? m_view.positionOf(m_rowBeforeAdd) : -1;
        moveTo(back >= 0 ? back : m_view.size(), adRsnUndoAddNew);
        return;
    }
    m_willChangeRecord.notify(adRsnUndoUpdate, 1);
    m_cache.setRowValues(row, m_editCells);
    m_cache.setState(row, m_editState);
    m_cache.setChange(row, m_editChange ? &*m_editChange : nullptr);
    endEdit();
    m_fieldChange.notify(-1);
}

void Recordset::CancelBatch()
{
    requireOpen();
    CancelUpdate();
    readRest();
    const std::vector<int> pending = m_cache.pending();
    for (int row : pending) {
        const RecordCache::Change* change = m_cache.change(row);
        if (m_cache.state(row) == RowState::Added) {
            discardRow(row);
            continue;
        }
        if (change && !change->original.empty())
            m_cache.setRowValues(row, change->original);
        m_cache.setState(row, RowState::Unchanged);
        m_cache.dropChange(row);
    }
    m_cache.clearPending();
    rebuildView();
    moveTo(0, adRsnMove);
}

void Recordset::Delete()
{
    const int row = currentRow();
    requireUpdatable(-1);
    readRest();
    m_willChangeRecord.notify(adRsnDelete, 1);
    if (m_editMode == adEditAdd) {
        endEdit();
        discardRow(row);
        m_currentDeleted = true;
        settleCurrent();
        return;
    }
    if (m_editMode == adEditInProgress)
        CancelUpdate();
    const RowState state = m_cache.state(row);
    if (m_inMemory || state == RowState::Added) {
        discardRow(row);
    } else if (batchMode()) {
        m_cache.setState(row, RowState::Deleted);
        m_cache.markPending(row);
        m_view.remove(row);
    } else {
        m_cache.setState(row, RowState::Deleted);
        try {
            writeRows({row}, false);  // WillChangeRecord has been told
        } catch (...) {
            m_cache.setState(row, state);
            throw;
        }
        m_view.remove(row);
    }
    m_currentDeleted = true;
    settleCurrent();
}

void Recordset::Requery()
{
    requireOpen();
    writeCurrentEdit();
    if (!m_cache.pending().empty())
        raiseAdo(AdoErr::IllegalOperation,
                 QStringLiteral("The records hold changes not yet written: write them with "
                                "UpdateBatch or give them up with CancelBatch first."));
    if (!m_inMemory)
        load();
    m_rowBeforeAdd = -1;
    rebuildView();
    moveTo(0, adRsnRequery);
}

// ---- events ---------------------------------------------------------------

int Recordset::onMoveComplete(std::function<void(EventReasonEnum)> callback)
{
    m_moveComplete.add(m_nextListener, std::move(callback));
    return m_nextListener++;
}

int Recordset::onWillChangeRecord(std::function<void(EventReasonEnum, int)> callback)
{
    m_willChangeRecord.add(m_nextListener, std::move(callback));
    return m_nextListener++;
}

int Recordset::onFieldChange(std::function<void(int)> callback)
{
    m_fieldChange.add(m_nextListener, std::move(callback));
    return m_nextListener++;
}

void Recordset::unsubscribe(int id)
{
    if (!m_moveComplete.remove(id) && !m_willChangeRecord.remove(id))
        m_fieldChange.remove(id);
}

}  // namespace ado
