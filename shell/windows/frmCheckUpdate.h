#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ProgressBar.h"

#include <QStringList>

namespace ado {
class Catalog;
class Connection;
}

// The update merge of the start: every table of the update database
// ("/Update/Kestrova.MDB" under the program folder) that the current
// database lacks is made in it, with its columns and indexes, and gets the
// update's rows. Tables the current database has are never touched.
//
// The merge is complete (`final` -1) only when every such table was made
// and filled in this run. A table that could not be made or filled is left
// out whole (made and filled in one transaction), so the next start, which
// finds the update file still there, tries it again. An error that stops the merge (an update file that cannot be
// opened) is raised to the caller after the window has shown where it
// stopped.
class frmCheckUpdate : public forms::Form {
public:
    frmCheckUpdate();

    forms::Label Label1{*this, QStringLiteral("Label1")};
    forms::Label LblMessage{*this, QStringLiteral("LblMessage")};
    forms::ProgressBar ProgressBar1{*this, QStringLiteral("ProgressBar1")};
    forms::Label LblCount{*this, QStringLiteral("LblCount")};

    // -1 once the whole merge is done, else 0.
    qint16 final = 0;

    // Runs the whole merge; returns when it is over.
    void checkDatabase();

    // The tables made and filled by the last merge, in order.
    const QStringList& CreatedTables() const { return m_created; }

private:
    void Form_Load();
    void Form_Unload();
    void ListAccessTables(const QString& updatePath);
    // Makes one table like the update database's and fills it with its
    // rows, whole or not at all; false (and noted) when it cannot.
    bool MergeTable(const ado::Catalog& source, const QString& table, ado::Connection& update,
                    ado::Catalog& current);
    void StepProgress();

    QString m_updatePath;
    QStringList m_created;
    QStringList m_problems;  // UpdateTableFailureText of each table left out
    int m_counter = 0;
};
