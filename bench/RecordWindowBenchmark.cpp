// Loading a data-entry window with its record controller: the controller
// opens 200 records of 40 columns, binds the 40 boxes, marks and sizes
// them and sets the toolbar, as every data-entry window's load does.
#include "AdoBenchSupport.h"
#include "BenchApplication.h"

#include "core/record/DataEntryForm.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/forms/FormRegistry.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kColumns = 40;
constexpr int kRows = 200;

QString columnList()
{
    QStringList names;
    for (int i = 0; i < kColumns; ++i)
        names << QStringLiteral("FIELD_%1").arg(i);
    return names.join(QStringLiteral(", "));
}

class frmRecordBench : public DataEntryForm {
public:
    frmRecordBench() : DataEntryForm(QStringLiteral("frmRecordBench"))
    {
        Move(0, 0, 12000, 9000);
        lblTitle.setCaption(QStringLiteral(" ข้อมูลทดสอบ"));
        for (int i = 0; i < kColumns; ++i) {
            lblName.add(i).Move(120 + (i / 20) * 5000, 120 + (i % 20) * 400, 1800, 315);
            txtFieldData.add(i).Move(2000 + (i / 20) * 5000, 120 + (i % 20) * 400, 2800, 315);
        }
        requiredBoxes = {0, 1};
        keyBoxes = {0};
    }

protected:
    QString recordSource() const override
    {
        return QStringLiteral("SELECT ") + columnList() + QStringLiteral(" FROM BENCH ORDER BY FIELD_0");
    }
};

// A database of one table, opened as the program opens its own.
struct RecordBenchDatabase {
    RecordBenchDatabase()
    {
        const QString path = dir.filePath(QStringLiteral("bench.mdb"));
        // The program opens only a file that holds a database: the pragma
        // writes its first page.
        sqlite3* created = nullptr;
        sqlite3_open(path.toUtf8().constData(), &created);
        sqlite3_exec(created, "PRAGMA user_version = 0", nullptr, nullptr, nullptr);
        sqlite3_close(created);
        gConnection = std::make_shared<ado::Connection>();
        bench::openThroughDataLink(*gConnection, path);
        QStringList columns;
        for (int i = 0; i < kColumns; ++i)
            columns << QStringLiteral("FIELD_%1 VARCHAR(100)").arg(i);
        gConnection->Execute(QStringLiteral("CREATE TABLE BENCH (") + columns.join(QStringLiteral(", "))
                             + QStringLiteral(")"));
        gConnection->BeginTrans();
        for (int r = 0; r < kRows; ++r) {
            QStringList values;
            for (int i = 0; i < kColumns; ++i)
                values << QStringLiteral("'ค่า %1-%2'").arg(r, 4, 10, QLatin1Char('0')).arg(i);
            gConnection->Execute(QStringLiteral("INSERT INTO BENCH VALUES (") + values.join(QStringLiteral(", "))
                                 + QStringLiteral(")"));
        }
        gConnection->CommitTrans();
    }
    ~RecordBenchDatabase() { gConnection.reset(); }
    QTemporaryDir dir;
};

void BM_WindowLoad_RecordWindow(benchmark::State& state)
{
    ensureApplication();
    RecordBenchDatabase db;
    for (auto _ : state) {
        auto& w = forms::New<frmRecordBench>();
        forms::Load(w);
        benchmark::DoNotOptimize(w.txtRecords.Text());
        forms::Unload(w);
        forms::FormRegistry::instance().clear();
        // The event loop's pass after a window goes: without it the posted
        // events the window's widgets left (each widget's polish request,
        // taken back as it is deleted) pile up, and every later run scans
        // them all.
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(BM_WindowLoad_RecordWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
