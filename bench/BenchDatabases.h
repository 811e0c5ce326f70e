#pragma once

// The run's document databases, shared by the benchmark files: each made
// on first need under its name and kept to the end of the run, gConnection
// open on the one asked for last. The program's main closes them after
// the run: the windows, the print data, the connection, then the files.
#include "BenchApplication.h"
#include "InvoiceBenchDatabase.h"

#include "core/messagewindow/HandlerErrorSink.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/MsgBox.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace bench {

struct BenchDatabases {
    std::map<std::string, std::unique_ptr<InvoiceBenchDatabase>> made;
    const InvoiceBenchDatabase* open = nullptr;
    // The connection opened on it: another benchmark may have put its own
    // in gConnection since.
    const ado::Connection* connection = nullptr;

    static BenchDatabases*& instance()
    {
        static BenchDatabases* databases = nullptr;
        return databases;
    }

    static void closeAll()
    {
        forms::FormRegistry::instance().clear();
        gReportRecordset.reset();
        if (gConnection)
            gConnection->Close();
        gConnection.reset();
        delete instance();
        instance() = nullptr;
    }
};

// Opens gConnection on the database of this name, made by `make` the first
// time it is asked for.
inline const InvoiceBenchDatabase& useDatabase(const std::string& name,
                                               const std::function<std::unique_ptr<InvoiceBenchDatabase>()>& make)
{
    ensureApplication();
    BenchDatabases*& databases = BenchDatabases::instance();
    if (!databases) {
        InstallErrorSink();
        forms::FormRegistry::instance();
        databases = new BenchDatabases;
    }
    std::unique_ptr<InvoiceBenchDatabase>& db = databases->made[name];
    if (!db)
        db = make();
    if (databases->open != db.get() || databases->connection != gConnection.get()) {
        db->connect();
        databases->open = db.get();
        databases->connection = gConnection.get();
    }
    return *db;
}

// A message box shown during a window's run means a step was refused or
// failed: the measure is failed with its prompt.
inline bool failed(benchmark::State& state, const vb::ScriptedMsgBox& msgs)
{
    if (msgs.shown().empty())
        return false;
    state.SkipWithError(("a message box: " + msgs.last().prompt.toStdString()).c_str());
    return true;
}

}  // namespace bench
