#pragma once

#include "platform/ado/CatalogColumn.h"
#include "platform/ado/CatalogIndex.h"

#include <QList>
#include <QString>

namespace ado {

// A table as a catalogue describes it: its columns in order and its indexes.
struct CatalogTable {
    QString name;
    QList<CatalogColumn> columns;
    QList<CatalogIndex> indexes;
};

}  // namespace ado
