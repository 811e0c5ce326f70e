/*
 * Moves the cursor m_next through one list of values as statements bind their shares, refusing a
 * count that does not fit.
 */
#include "platform/ado/StatementValues.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/Statement.h"

namespace ado {

void StatementValues::bindNext(Statement& statement)
{
    const size_t wanted = size_t(statement.parameterCount());
    // Checked before the first bind, so a refusal leaves m_next where it was. The count reported
    // is the running total: 3 values for two statements of 2 placeholders each give 4 wanted, 3
    // given.
    if (m_next + wanted > m_values.size())
        wrongCount(m_next + wanted);
    for (size_t i = 1; i <= wanted; ++i)
        statement.bind(int(i), m_values[m_next++]);
}

void StatementValues::checkTakenBy(const Statement& statement) const
{
    if (size_t(statement.parameterCount()) != m_values.size())
        wrongCount(size_t(statement.parameterCount()));
}

void StatementValues::checkAllTaken() const
{
    if (m_next != m_values.size())
        wrongCount(m_next);
}

void StatementValues::wrongCount(size_t wanted) const
{
    raiseAdo(AdoErr::InvalidArgument, QStringLiteral("The statement takes %1 values and %2 were given (statement: %3)")
                                          .arg(wanted)
                                          .arg(m_values.size())
                                          .arg(m_sql.simplified()));
}

}  // namespace ado
