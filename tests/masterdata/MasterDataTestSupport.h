#pragma once

// The master-data windows' tests: the shipped database with its rows, the
// program's message catalogue beside it, scripted message boxes and
// dialogs, and a window driven as a user drives it.

// The core's record tests lend their helpers: enabledButtons, enabledBoxes,
// click, and the readable texts of failures.
#include "RecordTestSupport.h"
#include "TypedTextChecks.h"
#include "WindowFixture.h"

#include "core/record/DataEntryForm.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/globals/sysGlobal.h"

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

class MasterDataFixture : public windowtest::WindowFixture {
protected:
    // The database on this engine, its user an administrator.
    void setUpOn(TestEngine engine) override;

    // `table` holds these rows and no others; the windows and messages of
    // the case before are gone.
    void reset(const QString& table, const QStringList& rows = {});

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

    // A new record of `w` saved with `typed` put into its box `box` without
    // leaving it: with a refusal, it alone is shown, the typing stays,
    // nothing is stored and the window stays adding; without one, nothing
    // is said and `column` of `table` holds the typing.
    void expectAddedWith(DataEntryForm& w, const QString& table, int box, const QString& column, const QString& typed,
                         const typedtext::Refusal& refusal);
    // `typed`, which `refusal` refuses, typed into the box `box` of a new
    // record of `w` and the box left for `next`: refused as typed (the box
    // keeps it and the focus), and at Save (nothing stored); shortened to
    // the length the refusal gives, it is saved into `column` of `table`.
    void expectRefusedUntilShortened(DataEntryForm& w, const QString& table, int box, const QString& column,
                                     forms::TextBox& next, const QString& typed, const typedtext::Refusal& refusal);
    // From now on the database refuses to add rows to `table`, for this reason.
    void refuseWrites(const QString& table, const QString& reason) const;
    // Each stored row's fields of `columns`, "|" between them, in key order.
    static QStringList stored(const QString& table, const QString& columns);
};

// The same on both engines.
using EngineMasterDataFixture = windowtest::OnBothEngines<MasterDataFixture>;

using recordtest::click;
using recordtest::enabledBoxes;
using recordtest::enabledButtons;

// Types into boxes: {box, text} pairs.
void type(DataEntryForm& w, const Typed& texts);
// The number of rows stored in the table.
int rowCount(const QString& table);

}  // namespace mastertest
