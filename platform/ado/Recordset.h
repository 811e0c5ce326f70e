#pragma once

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Field.h"
#include "platform/ado/FieldCollection.h"
#include "platform/ado/FieldInfo.h"
#include "platform/ado/Filter.h"
#include "platform/ado/Listeners.h"
#include "platform/ado/RecordCache.h"
#include "platform/ado/RecordView.h"
#include "platform/ado/RowIdentity.h"
#include "platform/ado/SortOrder.h"
#include "platform/vb/Variant.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QTimer;
#include <optional>
#include <vector>

namespace ado {

class Connection;
class RowFeed;
class SharedDatabase;
class WriteBack;

// A set of records: the rows of a query read into the client at Open, or
// rows built in memory field by field. One snapshot serves every cursor
// and lock type: moves, RecordCount, AbsolutePosition and bookmarks work on
// it in constant time, Filter and Sort rearrange it without going back to
// the database, and changed rows are written back to their table, located
// by the engine's row locator (SQLite's rowid) and their identity, at once (optimistic locking) or on UpdateBatch (batch-optimistic).
//
// A read-only lock refuses every change. A row being edited is written
// when the recordset moves off it. Errors are vb::Error values with the
// provider's numbers; a failed write leaves the change pending so that
// nothing typed is lost.
//
// "EOF" is a macro of the C library, hence IsEOF() and IsBOF().
class Recordset {
public:
    Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    // Opens on SQL text of the program's dialect, or on a table's name with
    // adCmdTable / adCmdTableDirect (or adCmdUnknown and a bare name); the
    // values are bound to the statement's "?" placeholders in order. With
    // adAsyncFetch added, a large read (on a server, or on a database file
    // in WAL mode) comes in on a second connection, counted at its start,
    // and is read on while the program is idle: the connection stays free
    // for other statements meanwhile.
    // Unspecified cursor and lock types are forward-only and read-only.
    void Open(const QString& source, Connection& connection,
              CursorTypeEnum cursorType = adOpenUnspecified,
              LockTypeEnum lockType = adLockUnspecified, int options = adCmdUnspecified,
              const std::vector<vb::Variant>& parameters = {});
    // Opens in memory, with no source, on the fields appended before.
    void Open();
    // Closes; changes not yet written are given up.
    void Close();
    ObjectStateEnum State() const { return m_open ? adStateOpen : adStateClosed; }

    QString Source() const { return m_source; }
    CursorTypeEnum CursorType() const { return m_cursorType; }
    void setCursorType(CursorTypeEnum type);
    LockTypeEnum LockType() const { return m_lockType; }
    void setLockType(LockTypeEnum type);
    CursorLocationEnum CursorLocation() const { return m_cursorLocation; }
    void setCursorLocation(CursorLocationEnum location);

    // Fields.
    FieldCollection& Fields() { return m_fieldCollection; }
    Field Fields(int index) { return m_fieldCollection.Item(index); }
    Field Fields(const QString& name) { return m_fieldCollection.Item(name); }
    int fieldCount() const { return int(m_fields.size()); }
    // The position of the field of that name (letter case ignored), or -1.
    int fieldIndex(const QString& name) const;
    const FieldInfo& fieldInfo(int index) const;

    // The current row's values. Reading raises when there is no current row.
    vb::Variant value(int index) const;
    vb::Variant value(const QString& name) const;
    // Assigns to the current row: starts an edit (EditMode in progress)
    // unless a new row is being added. The value is converted to the field's
    // type; text that is no number into a numeric field, over-long text, a
    // value out of range raise error -2147217887 and change nothing.
    void setValue(int index, const vb::Variant& value);
    void setValue(const QString& name, const vb::Variant& value);
    vb::Variant originalValue(int index) const;

    // Position.
    bool IsBOF() const;
    bool IsEOF() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // Moves `count` records from the current record, or from the first or
    // last record (adBookmarkFirst / adBookmarkLast), or from a bookmark.
    void Move(int count, const vb::Variant& start = vb::Variant(qint32(adBookmarkCurrent)));
    int RecordCount() const;
    // The count when it is known without reading on (a read still coming
    // from the server whose rows were not counted at its start: none).
    std::optional<int> RecordCountKnown() const;
    // The records read so far (all of them but for such a read).
    int RowsRead() const;
    // RecordCount() > 0, without reading the rest of a read still coming
    // from the server.
    bool HasRecords() const;
    // 1-based; adPosBOF, adPosEOF or adPosUnknown when there is no current record.
    int AbsolutePosition() const;
    void setAbsolutePosition(int position);
    vb::Variant Bookmark() const;
    // Raises when the bookmark's record is gone or hidden by the filter; the
    // position is then unchanged.
    void setBookmark(const vb::Variant& bookmark);

    // Filter and sort; both survive Requery.
    QString Filter() const { return m_filterText; }
    void setFilter(const QString& filter);
    QString Sort() const { return m_sortText; }
    void setSort(const QString& sort);

    // Editing.
    EditModeEnum EditMode() const { return m_editMode; }
    void AddNew();
    void Update();
    // Writes every pending row, also those the filter hides, all or none.
    void UpdateBatch();
    void CancelUpdate();
    void CancelBatch();
    void Delete();
    void Requery();

    // Events. MoveComplete follows every move, AddNew, Filter, Sort,
    // Requery and Open; WillChangeRecord comes before a row changes (its
    // first field assignment, AddNew, Update and each row UpdateBatch
    // writes, Delete, CancelUpdate); FieldChange follows an assignment with
    // the field's position, and follows a write or a cancel that changed
    // values of the current row with -1. Each returns an id for unsubscribe.
    int onMoveComplete(std::function<void(EventReasonEnum)> callback);
    int onWillChangeRecord(std::function<void(EventReasonEnum, int)> callback);
    int onFieldChange(std::function<void(int)> callback);
    void unsubscribe(int id);

private:
    friend class FieldCollection;
    void appendField(FieldInfo field);

    void requireOpen() const;
    void requireUpdatable(int field) const;
    int currentRow() const;  // raises when there is none
    // Finds the current row again after the position, the view or the
    // cache changed; before any MoveComplete is told.
    void settleCurrent();
    bool batchMode() const;

    void load();
    void finishOpen();
    // Rows of the open still coming from the server: those up to view
    // position `position`, or all of them, read into the cache and shown.
    void readThrough(int position) const
    {
        if (m_feed)
            readFedThrough(position);
    }
    void readFedThrough(int position) const;
    void readRest() const;
    void showFedRows();
    // The rows still coming are read on while the program is idle, a batch
    // at a time, so that a read left half-way holds nothing on the server
    // for long.
    void readOnWhenIdle();
    void readIdleBatch();
    static constexpr int kFirstFedRows = 64;
    static constexpr int kFedBatchRows = 1024;
    void rebuildView();
    void moveTo(int position, EventReasonEnum reason);
    // The position of a bookmark's record, or -1 when it is not shown.
    int positionOfBookmark(const vb::Variant& bookmark) const;
    void writeCurrentEdit();
    void beginEdit(int row);
    void endEdit();
    void writeRows(const std::vector<int>& rows, bool announce = true);
    void discardRow(int row);
    // Forgets the index of field names; fieldIndex builds it again when a
    // name is first looked up (many recordsets are only read by position).
    void reindexFields();

    std::shared_ptr<SharedDatabase> m_db;
    QString m_source;
    QString m_jetSql;  // what m_sql is translated from; empty when m_sql is the engine's own
    QString m_sql;
    std::vector<SqlValue> m_parameters;
    QString m_table;
    std::optional<RowIdentity> m_identity;  // worked out on the first write that needs it
    bool m_open = false;
    bool m_inMemory = false;
    bool m_asyncFetch = false;  // Open's adAsyncFetch
    CursorTypeEnum m_cursorType = adOpenForwardOnly;
    LockTypeEnum m_lockType = adLockReadOnly;
    CursorLocationEnum m_cursorLocation = adUseServer;

    std::vector<FieldInfo> m_fields;
    mutable QHash<QString, int> m_fieldIndex;  // lower-case name -> position; empty until asked
    mutable QHash<QString, int> m_exactFieldIndex;  // each field's own spelling -> the same position
    FieldCollection m_fieldCollection;
    RecordCache m_cache;
    // The write-back of the rows read, with its prepared statements, kept
    // from batch to batch until the fields or the database change.
    std::unique_ptr<WriteBack> m_writer;

    RecordView m_view;
    int m_pos = 0;  // -1 before the first row, m_view.size() past the last
    bool m_currentDeleted = false;
    // The cache row of the current record, found once per move for the
    // reads of its fields; -1 when there is no current record.
    int m_current = -1;
    // By field: how value() reads it. Stored: its values as they are
    // (text as text, numbers as numbers); Amount: a Currency field, whose
    // reals become Currency; Converted: the rest, through toVariant.
    enum class FieldRead : unsigned char { Stored, Amount, Converted };
    static FieldRead readOf(int type);
    std::vector<FieldRead> m_fieldReads;
    // By field: whether a value may be assigned to it (requireUpdatable),
    // worked out with the fields rather than at every assignment.
    enum class FieldWrite : unsigned char { Allowed, AutoNumber, OtherTable };
    std::vector<FieldWrite> m_fieldWrites;
    double m_bookmarkBase = 0;

    QString m_filterText;
    ado::Filter m_filter;
    QString m_sortText;
    SortOrder m_sort;

    EditModeEnum m_editMode = adEditNone;
    int m_editRow = -1;
    std::vector<SqlValue> m_editCells;
    RecordCache::RowState m_editState = RecordCache::RowState::Unchanged;
    std::optional<RecordCache::Change> m_editChange;
    int m_rowBeforeAdd = -1;

    int m_nextListener = 1;
    Listeners<EventReasonEnum> m_moveComplete;
    Listeners<EventReasonEnum, int> m_willChangeRecord;
    Listeners<int> m_fieldChange;

    // The rows of the open not yet read (a large read on a server); null
    // once every row is in the cache.
    std::unique_ptr<RowFeed> m_feed;
    std::unique_ptr<QTimer> m_idleRead;
};

}  // namespace ado
