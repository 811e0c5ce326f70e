#pragma once

#include "platform/ado/SqlValue.h"
#include "platform/ado/Statement.h"
#include "platform/vb/Variant.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <span>
#include <vector>

namespace ado {

class Connection;
class SharedDatabase;

// A statement of the program's SQL kept translated and prepared, to run
// again and again with new values (the UPDATE of a document's line at
// every save): what Connection::Execute does with the same text, without
// translating it and finding its prepared statement again at every run.
//
// It runs as Execute runs it: the values bound to its "?" placeholders in
// order (another number of them is refused with InvalidArgument), a text
// holding U+0000 refused, the rows changed returned (those changed by
// triggers too), a failure raised as the provider's vb::Error (a duplicate
// key told apart as Execute tells it), nothing of a failed run kept. The
// text must translate to one statement (DDL that becomes several is
// refused as a syntax error: run it through Execute).
//
// Prepared at its first run on the database its connection has then. A
// connection moved to another database since, and a run that failed, have
// it prepared afresh at the next run. A table changed or made again by
// another program meanwhile is the engine's to follow: SQLite prepares a
// statement again when the schema moved, the server plans it again.
class PreparedCommand {
public:
    // One value of a run as the caller holds it, bound as the same value
    // given as a vb::Variant would be: Null, a text (a QString, or UTF-8
    // bytes such as a cell read off the engine, bound as the QString
    // QString::fromUtf8 makes of them), or any vb::Variant. It refers to
    // the caller's value, which must live until the run returns.
    class Value {
    public:
        Value() = default;  // Null
        static Value text(const QString& text) { return Value(Kind::Text, &text, 0); }
        static Value text(QString&&) = delete;  // it would be gone before the run
        static Value utf8(QByteArrayView bytes) { return Value(Kind::Utf8, bytes.data(), bytes.size()); }
        static Value of(const vb::Variant& value)
        {
            return value.isString() ? text(value.string()) : Value(Kind::Variant, &value, 0);
        }
        static Value of(vb::Variant&&) = delete;

    private:
        friend class PreparedCommand;
        enum class Kind : quint8 { Null, Text, Utf8, Variant };
        Value(Kind kind, const void* data, qsizetype size) : m_data(data), m_size(size), m_kind(kind) {}

        const void* m_data = nullptr;
        qsizetype m_size = 0;
        Kind m_kind = Kind::Null;
    };

    explicit PreparedCommand(QString sql) : m_sql(std::move(sql)) {}
    PreparedCommand(PreparedCommand&&) noexcept = default;
    PreparedCommand& operator=(PreparedCommand&& other) noexcept;
    PreparedCommand(const PreparedCommand&) = delete;
    PreparedCommand& operator=(const PreparedCommand&) = delete;
    ~PreparedCommand();

    // The program's SQL as given.
    const QString& sql() const { return m_sql; }
    // True while a prepared statement is kept (after a run that did not fail).
    bool isPrepared() const { return m_statement.isPrepared(); }
    // The database the kept statement was prepared on; null when none is kept.
    const SharedDatabase* database() const { return m_statement.isPrepared() ? m_db.get() : nullptr; }

    // Runs the statement on `connection` with `parameters`; returns the
    // rows changed (0 for a query, which runs to its first row). Raises
    // ObjectClosed on a closed connection.
    qint64 Execute(Connection& connection, const std::vector<vb::Variant>& parameters = {});
    // The same run with values as the caller holds them.
    qint64 Execute(Connection& connection, std::span<const Value> values);

private:
    void drop();
    // Writes the texts among `values` into m_texts, each as UTF-8 ending
    // in a zero byte, and notes where each begins.
    void writeTexts(std::span<const Value> values);

    QString m_sql;
    // Kept for as long as the statement lives: closing the connection
    // meanwhile must not free the database under it.
    std::shared_ptr<SharedDatabase> m_db;
    Statement m_statement;
    // The texts of the last run, bound where they are here: kept as they
    // are until the next run binds anew, or the statement goes. Their
    // room is kept from one run to the next.
    std::vector<char> m_texts;
    std::vector<size_t> m_textStarts;  // a value's text in m_texts
};

}  // namespace ado
