#pragma once

// The master-data windows' tests: the shipped database with its rows, the
// program's message catalogue beside it, scripted message boxes and
// dialogs, and a window driven as a user drives it.

// The core's record tests lend their helpers: enabledButtons, enabledBoxes,
// click, and the readable texts of failures.
#include "RecordTestSupport.h"

#include "core/record/DataEntryForm.h"
#include "core/messages/ErrorMessageDialog.h"
#include "core/startup/sysGlobal.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/MsgBox.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace mastertest {

using Typed = std::vector<std::pair<int, QString>>;

// One case of a window's checks on saving a new record: what is typed over
// a record that would pass, and the message code that stops the save
// (nullptr: the record is saved).
struct SaveCase {
    const char* what;
    Typed typed;
    const char* message;
};

class MasterDataFixture : public ::testing::Test {
protected:
    // The database on SQLite.
    void SetUp() override;
    void TearDown() override;
    // The database on this engine.
    void setUpOn(TestEngine engine);

    // `table` holds these rows and no others; the windows and messages of
    // the case before are gone.
    void reset(const QString& table, const QStringList& rows = {});

    // A window of this kind, loaded.
    template <class W>
    W& window()
    {
        W& w = forms::New<W>();
        forms::Load(w);
        return w;
    }
    // The same, shown and active, for the keyboard and the focus.
    template <class W>
    W& shownWindow()
    {
        W& w = window<W>();
        show(w);
        return w;
    }
    void show(forms::Form& w);

    // Each case on a fresh window over `rows`: Add, `valid` typed, then the
    // case's texts, Save. A stopped save leaves the window adding with what
    // was typed and stores nothing; a passing one stores the record.
    template <class W>
    void checkSaves(const QString& table, const QStringList& rows, const Typed& valid,
                    const std::vector<SaveCase>& cases)
    {
        for (const SaveCase& c : cases) {
            SCOPED_TRACE(c.what);
            reset(table, rows);
            checkSave(window<W>(), table, valid, c);
        }
    }
    void checkSave(DataEntryForm& w, const QString& table, const Typed& valid, const SaveCase& c);

    // The coded message that the next dialog shows lands in `code`.
    void expectMessage(QString& code);

    // From now on the database refuses to add rows to `table`, for this reason.
    void refuseWrites(const QString& table, const QString& reason) const;
    // Each stored row's fields of `columns`, "|" between them, in key order.
    static QStringList stored(const QString& table, const QString& columns);
    // A key pressed and let go where the focus is.
    static void press(forms::Form& w, int qtKey);

    std::unique_ptr<CoreTestDatabase> db;
    vb::ScriptedMsgBox msgs;
    std::unique_ptr<forms::ScriptedDialogs> dialogs;
};

// The same on both engines: a suite of it is value-parameterised over
// bothEngines(), and its PostgreSQL cases skip without the test server.
class EngineMasterDataFixture : public MasterDataFixture, public ::testing::WithParamInterface<TestEngine> {
protected:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        setUpOn(GetParam());
    }
};

using recordtest::click;
using recordtest::enabledBoxes;
using recordtest::enabledButtons;

// Types into boxes: {box, text} pairs.
void type(DataEntryForm& w, const Typed& texts);
// The number of rows stored in the table.
int rowCount(const QString& table);

}  // namespace mastertest
