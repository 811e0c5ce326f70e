#pragma once

#include <QString>

// Schema questions of the schema upgrade, over gConnection. A missing table
// reads as a missing column. Names are checked against the catalogue
// before they go into the statement; any other name answers false / -1.
bool ColumnExists(const QString& table, const QString& column);
qint16 GetColumnSize(const QString& table, const QString& column);
