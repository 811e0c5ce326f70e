#pragma once

#include "platform/ado/JetTokenStream.h"
#include "platform/ado/JetTypeName.h"
#include "platform/ado/SqlTarget.h"

#include <QString>
#include <QStringList>

namespace ado {

class SharedDatabase;

// Translates one DDL statement of the old engine's dialect into the SQLite
// statements that carry it out, in order. Run together inside one
// savepoint they make the statement take effect whole or not at all.
//  - ALTER TABLE t ADD c1 type, c2 type ...: one ADD COLUMN per column, with
//    the type names of the shipped schema; "WITH COMPRESSION" is dropped;
//    NOT NULL without a default gets "" or 0 as default, so the column can
//    be added to a table that has rows.
//  - ALTER TABLE t ALTER COLUMN c type: the table is rebuilt with the new
//    declaration (SQLite cannot change a column), keeping rows, indexes and
//    the auto-number counter; a text that no longer fits fails it. Needs
//    the database.
//  - ALTER TABLE t ADD CONSTRAINT n UNIQUE|PRIMARY KEY (cols): a unique
//    index n (a primary key also refuses Null in its columns).
//  - ALTER TABLE t DROP [COLUMN] c, DROP CONSTRAINT n.
//  - CREATE [UNIQUE] INDEX n ON t (cols): as it is (fails on duplicates).
//  - DROP INDEX n ON t: fails when t has no index n.
//  - CREATE TABLE, DROP TABLE.
// For PostgreSQL (SqlTarget::Postgres) the same statements in its forms,
// with the types postgresColumnType gives: several columns added by one
// ALTER TABLE, ALTER COLUMN ... TYPE (a text that no longer fits or no
// number for a number column fails it), DROP INDEX and DROP CONSTRAINT
// checked against the table in one DO block. PostgreSQL's DDL is
// transactional: run them together in one transaction or savepoint.
class JetDdlTranslator {
public:
    JetDdlTranslator(JetTokenStream& tokens, SharedDatabase* db, SqlTarget target = SqlTarget::Sqlite);

    // True when the statement's first word starts DDL.
    static bool startsDdl(const JetToken& first);

    QStringList statements();

private:
    struct Column {
        QString name;
        JetTypeName::Declaration type;
        bool notNull = false;
        QString defaultValue;  // SQL literal, empty when none
        bool primaryKey = false;
        bool unique = false;
        QString constraintName;
    };

    QStringList alterTable();
    QStringList alterColumn(const QString& table);
    QStringList createIndex();
    QStringList createTable();
    QStringList dropIndex();

    Column columnDefinition();
    JetTypeName::Declaration typeDeclaration();
    QStringList indexColumns();
    QString defaultLiteral();

    QString failWhen(const QString& condition, const QString& message) const;
    bool postgres() const { return m_target == SqlTarget::Postgres; }
    QString name(const QString& name) const;
    QString typeSql(const JetTypeName::Declaration& type) const;
    QStringList alterColumnOnPostgres(const QString& table);
    QString dropIndexOnPostgres(const QString& name, const QString& table, const QString& message) const;

    JetTokenStream& m_tokens;
    SharedDatabase* m_db;
    SqlTarget m_target;
};

}  // namespace ado
