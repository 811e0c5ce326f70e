/*
 * Compares the table names of the update file with those of the company's database and creates the
 * missing tables with their rows. The window must be loaded before checkDatabase runs, since
 * Form_Load sets the path and resets the result. Failures take two ways: one that concerns the
 * whole run is raised at once, while one that concerns a single table is collected in m_problems
 * and raised after the last table has been tried. In both cases `final` stays 0. The progress bar
 * runs on m_counter, which StepProgress alone advances.
 */
#include "shell/windows/frmCheckUpdate.h"

#include "core/messages/modTrace.h"
#include "core/globals/sysGlobal.h"
#include "shell/session/ConnectionSettings.h"
#include "shell/session/UpdateMergeText.h"
#include "core/startup/MainWindowCalls.h"
#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"
#include "platform/vb/Error.h"
#include "platform/vb/Runtime.h"

#include <QSet>

#include <cmath>

frmCheckUpdate::frmCheckUpdate() : Form(QStringLiteral("frmCheckUpdate"))
{
    // Layout
    setCaption(QStringLiteral("Check Program Update"));
    setBorderStyle(forms::vbFixedToolWindow);
    setShowInTaskbar(false);
    setStartUpPosition(forms::vbStartUpScreen);
    Move(0, 0, 5355, 1080);
    Label1.setCaption(QStringLiteral("Converting Database :"));
    Label1.setForeColor(0xFF0000);
    Label1.Move(120, 60, 1815, 285);
    LblMessage.Move(1995, 60, 3135, 285);
    ProgressBar1.Move(120, 375, 4335, 240);
    LblCount.setAlignment(forms::vbRightJustify);
    LblCount.setCaption(QStringLiteral("0 % "));
    LblCount.Move(4515, 375, 615, 285);
    // Events
    Load = [this] { Form_Load(); };
    Unload = [this](int&) { Form_Unload(); };
}

void frmCheckUpdate::Form_Load()
{
    m_updatePath = gAppPath + kUpdateDatabasePath;
    // Reset at each load, so an earlier run's result cannot pass for this one's.
    final = 0;
    SetTopMost(*this, -1);
}

void frmCheckUpdate::Form_Unload()
{
    SetTopMost(*this, 0);
}

void frmCheckUpdate::checkDatabase()
{
    // Lets the window, just shown, paint itself before the merge keeps the thread busy.
    vb::DoEvents();
    ProgressBar1.setMin(0);
    ProgressBar1.setValue(0);
    ListAccessTables(m_updatePath);
}

void frmCheckUpdate::ListAccessTables(const QString& updatePath)
{
    m_counter = 0;
    m_created.clear();
    m_problems.clear();
    try {
        ado::Connection update;
        QList<ado::CatalogEntry> newEntries;
        // A try of its own, so that only errors of the update file get the update file's message;
        // an error in opening the company's database passes on unchanged.
        try {
            // Read only: the update file keeps every byte, and nothing is
            // made beside it.
            update.Open(WithDatabasePassword(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Jet OLEDB:Engine Type=5;")
                                             + QStringLiteral("Mode=Read;Data Source=") + updatePath
                                             + QStringLiteral(";Persist Security Info=False")));
            newEntries = ado::Catalog(update).entries();
        } catch (...) {
            // A damaged update, not a damaged company database, which is not
            // opened yet.
            const vb::Error e = vb::toError(std::current_exception());
            WriteTrace(10, QStringLiteral("[ListAccessTables] ") + e.description());
            // Still inside the outer try, whose handler sets the "incomplete..." caption and
            // passes this error on.
            vb::Raise(vb::ErrNo::ProviderError, UpdateFileFailureText(e, updatePath), Name());
        }
        ado::Connection current;
        current.Open(QStringLiteral("File Name=") + gAppPath + QStringLiteral("/datalink.udl"));
        const ado::Catalog updateCatalog(update);
        ado::Catalog currentCatalog(current);
        const QList<ado::CatalogEntry> oldEntries = currentCatalog.entries();

        const int n = int(newEntries.size());
        const int o = int(oldEntries.size());
        // Steps expected: one for each old entry, two for each new one, and one more for each
        // table presumed missing. With o = 40 and n = 45 that is 40 + 90 + 5 = 135. The last part
        // is an estimate: if the company has 3 tables the update lacks, 8 are missing and 138
        // steps come, which StepProgress caps.
        ProgressBar1.setMax(o + 2 * n + (n > o ? n - o : 0));
        LblMessage.setCaption(QStringLiteral("verify old database..."));
        // Table names are one name whatever their letter case, so a table
        // there under another case is there.
        QSet<QString> existing;
        for (const ado::CatalogEntry& entry : oldEntries) {
            vb::DoEvents();
            if (entry.isUserTable())
                existing.insert(entry.name.toLower());
            StepProgress();
        }
        LblMessage.setCaption(QStringLiteral("verify new database..."));
        for (int i = 0; i < n; ++i) {
            vb::DoEvents();
            StepProgress();
        }
        for (const ado::CatalogEntry& entry : newEntries) {
            vb::DoEvents();
            if (entry.isUserTable()) {
                LblMessage.setCaption(QStringLiteral("Table : ") + entry.name);
                // MergeTable runs only for a missing table. A table that fails gets the entry's
                // one step but not the step for its rows.
                if (!existing.contains(entry.name.toLower())
                    && MergeTable(updateCatalog, entry.name, update, currentCatalog)) {
                    m_created << entry.name;
                    StepProgress();  // its rows
                }
            }
            StepProgress();
        }
        update.Close();
        current.Close();
    } catch (...) {
        LblMessage.setCaption(QStringLiteral("incomplete..."));
        throw;
    }
    // Raised only here, after every missing table has had its try, so one bad table does not keep
    // the others out. This is outside the try, hence the caption is set again.
    if (!m_problems.isEmpty()) {
        LblMessage.setCaption(QStringLiteral("incomplete..."));
        vb::Raise(vb::ErrNo::ProviderError, UpdateIncompleteText(m_problems, m_created), Name());
    }
    LblMessage.setCaption(QStringLiteral("completed..."));
    // Also reached when no table was missing: nothing to do counts as complete.
    final = -1;
}

// Catches whatever the creation throws, so the caller's loop goes on. The technical description
// goes to the trace, the user's sentence to m_problems.
bool frmCheckUpdate::MergeTable(const ado::Catalog& source, const QString& table, ado::Connection& update,
                                ado::Catalog& current)
{
    try {
        // A table made but not filled would pass for merged at the next
        // start and never get its rows: both happen, or neither.
        current.createTableWithRows(source.table(table), update);
        return true;
    } catch (...) {
        const vb::Error e = vb::toError(std::current_exception());
        WriteTrace(10, QStringLiteral("[MergeTable] ") + table + QStringLiteral(": ") + e.description());
        m_problems << UpdateTableFailureText(table, e);
        return false;
    }
}

void frmCheckUpdate::StepProgress()
{
    const int maximum = int(ProgressBar1.Max());
    // Capped because more steps can come than the estimated maximum.
    m_counter = std::min(m_counter + 1, maximum);
    ProgressBar1.setValue(m_counter);
    // Guards the division against a maximum of 0. Step 50 of 135 is 37.04 and shows as "37 % ".
    const double percent = maximum > 0 ? double(m_counter) / maximum * 100 : 0;
    LblCount.setCaption(QString::number(qint64(std::llround(percent))) + QStringLiteral(" % "));
}
