/*
 * Keeps one SQL text translated and prepared between runs, together with the database it was
 * prepared on and the UTF-8 bytes of its bound texts. A run prepares the statement if none is kept
 * or the connection now has another database, writes the texts into one buffer, binds the values
 * by position, runs and resets. The statement points into that buffer and needs its database, so
 * it is let go before either of them.
 */
#include "platform/ado/PreparedCommand.h"

#include "platform/ado/Connection.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/Utf8Bytes.h"
#include "platform/ado/ValueConversion.h"

#include <QVarLengthArray>

namespace ado {

namespace {

// Appends `text` to `out` as UTF-8 (as QString::toUtf8 writes it) and a
// zero byte.
void appendUtf8(std::vector<char>& out, QStringView text)
{
    const size_t start = out.size();
    // A UTF-16 unit takes at most three bytes (a surrogate pair four for its two units). A text of
    // 3 units gets 10 bytes of room; if 4 are written, the buffer shrinks to 4 and ends at 5 with
    // the zero byte.
    out.resize(start + size_t(text.size()) * 3 + 1);
    const qsizetype written = writeUtf8(text, out.data() + start);
    if (written >= 0) {
        out.resize(start + size_t(written));
    } else {
        const QByteArray utf8 = text.toUtf8();
        out.resize(start);
        out.insert(out.end(), utf8.begin(), utf8.end());
    }
    out.push_back('\0');
}

}  // namespace

PreparedCommand& PreparedCommand::operator=(PreparedCommand&& other) noexcept
{
    if (this != &other) {
        // The old statement must go before m_db is replaced; a memberwise move in declaration
        // order would replace the database first.
        drop();
        m_sql = std::move(other.m_sql);
        m_statement = std::move(other.m_statement);
        m_db = std::move(other.m_db);
        // Moving the vector hands over its buffer, so the texts the moved statement is bound to
        // keep their address.
        m_texts = std::move(other.m_texts);
        m_textStarts = std::move(other.m_textStarts);
    }
    return *this;
}

// Members are destroyed in reverse order of declaration, which would free m_texts before
// m_statement, so the statement is dropped here first.
PreparedCommand::~PreparedCommand()
{
    drop();
}

void PreparedCommand::drop()
{
    // The statement goes back before its database may go, and before the
    // texts bound where they are.
    m_statement = Statement();
    m_db.reset();
}

qint64 PreparedCommand::Execute(Connection& connection, const std::vector<vb::Variant>& parameters)
{
    QVarLengthArray<Value, 16> values;
    values.reserve(qsizetype(parameters.size()));
    for (const vb::Variant& p : parameters)
        values.push_back(Value::of(p));
    return Execute(connection, std::span<const Value>(values.constData(), size_t(values.size())));
}

qint64 PreparedCommand::Execute(Connection& connection, std::span<const Value> values)
{
    SharedDatabase* db = connection.database().get();
    if (!db)
        raiseAdo(AdoErr::ObjectClosed);
    // Comparing addresses is enough: m_db keeps the old database alive, so a new one cannot take
    // its address.
    if (!m_statement.isPrepared() || db != m_db.get()) {
        drop();
        std::shared_ptr<SharedDatabase> shared = connection.database();
        // Prepared into a local: if translating or preparing throws, both members stay empty as
        // drop() left them.
        Statement statement = shared->prepare(jet::translate(m_sql, shared.get()));
        m_db = std::move(shared);
        m_statement = std::move(statement);
    }
    try {
        m_statement.requireValueCount(values.size());
        // Every text is written before the first is bound: the bound ones
        // stay where they are.
        writeTexts(values);
        for (size_t i = 0; i < values.size(); ++i) {
            const Value& value = values[i];
            const int index = int(i) + 1;
            switch (value.m_kind) {
            case Value::Kind::Null:
                m_statement.bind(index, SqlValue());
                break;
            case Value::Kind::Variant:
                m_statement.bind(index, toBound(*static_cast<const vb::Variant*>(value.m_data)));
                break;
            case Value::Kind::Text:
            case Value::Kind::Utf8: {
                const size_t start = m_textStarts[i];
                // The distance to the next start counts the zero byte, hence the minus one: "ab"
                // and "c" start at 0 and 3 and end at 5, which gives the lengths 2 and 1.
                m_statement.bindKeptUtf8(index, m_texts.data() + start, qsizetype(m_textStarts[i + 1] - start) - 1);
                break;
            }
            }
        }
        const qint64 changed = m_db->run(m_statement);
        // Nothing of the run is held: no half-read query, no lock.
        m_statement.reset();
        return changed;
    } catch (...) {
        // A statement that failed is not trusted again: the next run
        // prepares it afresh.
        drop();
        throw;
    }
}

void PreparedCommand::writeTexts(std::span<const Value> values)
{
    m_texts.clear();
    m_textStarts.clear();
    for (const Value& value : values) {
        m_textStarts.push_back(m_texts.size());
        if (value.m_kind == Value::Kind::Text) {
            appendUtf8(m_texts, *static_cast<const QString*>(value.m_data));
        } else if (value.m_kind == Value::Kind::Utf8) {
            const QByteArrayView bytes(static_cast<const char*>(value.m_data), value.m_size);
            if (keepsUtf8Bytes(bytes)) {
                m_texts.insert(m_texts.end(), bytes.begin(), bytes.end());
                m_texts.push_back('\0');
            } else {
                appendUtf8(m_texts, QString::fromUtf8(bytes));
            }
        }
    }
    // One start more than there are values, so that the last text has an end too.
    m_textStarts.push_back(m_texts.size());
}

}  // namespace ado
