#pragma once

// Shared by the line-entry return benchmarks: a database of the shipped
// rows with the benchmark's own rows written straight on the file, and the
// header's boxes held in a map.
#include "AdoBenchSupport.h"
#include "BenchDatabases.h"
#include "InvoiceBenchDatabase.h"

#include "withholding/returns/LineEntryTotals.h"

#include <QString>

#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

namespace bench {

// Opens gConnection on the database of this name, made the first time it
// is asked for: the shipped rows, then `fill` run on the file in one
// transaction before the program's connection opens it.
inline void useFilledDatabase(const std::string& name, void (*fill)(sqlite3*))
{
    useDatabase(name, [fill] {
        auto made = std::make_unique<InvoiceBenchDatabase>(0);
        sqlite3* db = nullptr;
        sqlite3_open(made->databasePath().toUtf8().constData(), &db);
        exec(db, QStringLiteral("BEGIN"));
        fill(db);
        exec(db, QStringLiteral("COMMIT"));
        sqlite3_close(db);
        return made;
    });
}

// The header's boxes by number; a box never written reads empty.
class MapBoxes : public lineentry::BoxAccess {
public:
    QString boxText(int box) const override
    {
        const auto it = m_texts.find(box);
        return it == m_texts.end() ? QString() : it->second;
    }
    void setBoxText(int box, const QString& text) override { m_texts[box] = text; }

private:
    std::map<int, QString> m_texts;
};

}  // namespace bench
