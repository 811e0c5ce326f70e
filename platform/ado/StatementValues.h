#pragma once

#include "platform/ado/SqlValue.h"

#include <QString>

#include <vector>

namespace ado {

class Statement;

// The values given with a text of one or more statements (SharedDatabase::
// execute), handed to its statements in turn, each taking as many as it has
// placeholders; a count that does not match the text's is refused with
// InvalidArgument naming the statement.
class StatementValues {
public:
    StatementValues(const QString& sql, const std::vector<SqlValue>& values) : m_sql(sql), m_values(values) {}

    // Binds the next values to `statement`; refuses when too few are left.
    void bindNext(Statement& statement);
    // Refuses a text of one statement given another number of values.
    void checkTakenBy(const Statement& statement) const;
    // Refuses values left over after the last statement.
    void checkAllTaken() const;

private:
    [[noreturn]] void wrongCount(size_t wanted) const;

    const QString& m_sql;
    const std::vector<SqlValue>& m_values;
    size_t m_next = 0;
};

}  // namespace ado
