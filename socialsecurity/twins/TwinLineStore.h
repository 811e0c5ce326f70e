#pragma once

#include "socialsecurity/twins/TwinLines.h"

#include <QStringList>

class LinesAsRead;

namespace ado {
class Connection;
}

// Reading and writing the lines of an SPS1-03/1 or SPS6-09 record, every
// value bound.
namespace twinlines {

// The saved lines of record `recordId` as the table's lines, in the order
// they were written (`id`): ticked, the record's ID in its column, a Null
// or empty value an empty cell; SPS6-09's stored reason as its six marks.
// None: the table has no line. Each row read, with every column of the
// lines table, goes to `asRead` when given (begun and ended here).
void LoadDetail(LineTable& table, const TwinLineLayout& layout, const QString& recordId,
                ado::Connection& connection, LinesAsRead* asRead = nullptr);

// Replaces the saved lines of record `recordId` by the table's ticked
// lines, in their order: the date as the line's text (Null when empty), the
// reason as GetTerminationReason. Runs inside the caller's transaction, so
// a refused write raises and the caller takes the header back with it.
void SaveLines(const LineTable& table, const TwinLineLayout& layout, const QString& recordId,
               ado::Connection& connection);

// The entries of CboEmployee: " พนักงานทุกคน", then every employee's NAME
// in the order read; none when there is no employee.
QStringList payeeEntries(ado::Connection& connection);
inline const QString AllEmployees = QStringLiteral(" พนักงานทุกคน");

// The employees an add takes: all of them when `allEmployees` (in the
// layout's allEmployeesOrder), else those whose NAME equals `name`.
std::vector<Employee> chosenEmployees(const TwinLineLayout& layout, bool allEmployees, const QString& name,
                                      ado::Connection& connection);

inline void SaveRegistrationLines(const LineTable& table, const QString& recordId, ado::Connection& connection)
{
    SaveLines(table, registrationLayout(), recordId, connection);
}
inline void SaveTerminationLines(const LineTable& table, const QString& recordId, ado::Connection& connection)
{
    SaveLines(table, terminationLayout(), recordId, connection);
}

}  // namespace twinlines
