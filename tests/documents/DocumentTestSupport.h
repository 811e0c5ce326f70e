#pragma once

// The document windows' tests: the shipped database with its rows and the
// company's prefixes, the message catalogue beside it, scripted message
// boxes and dialogs, and a window driven as a user drives it.

// The core's record tests lend their helpers: enabledButtons, enabledBoxes,
// click, storedRows.
#include "RecordTestSupport.h"

#include "documents/editor/DocumentEditor.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/MsgBox.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace doctest {

struct Line {
    const char* name;
    const char* quantity;
    const char* uom;
    const char* price;
};

class DocumentFixture : public ::testing::Test {
protected:
    // The database on SQLite, then prepare().
    void SetUp() override;
    void TearDown() override;
    // The database on this engine, then prepare().
    void setUpOn(TestEngine engine);
    // What a suite adds to each fresh database: its rows and settings.
    virtual void prepare() {}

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
    // The windows and messages of a case before are gone.
    void forget();

    // The first number of the kind this year: prefix, year digits, "001".
    static QString firstNumber(const QString& prefix);
    // Types a line into the entry boxes and adds it.
    static void addLine(DocumentEditor& w, const Line& line);
    // The grid's rows: "no|name|quantity|uom|price|amount".
    static QStringList gridRows(DocumentEditor& w);
    // The stored lines of a document, in stored order, as gridRows shows rows.
    static QStringList storedLines(const QString& table, const QString& numberColumn, const QString& number);
    // An invoice with its lines, stored as the window stores one.
    static void storeInvoice(const QString& number, const QString& name, const std::vector<Line>& lines,
                             const QString& percent = {}, const QString& sale = QStringLiteral("0.00"));
    // The coded message that the next dialog shows lands in `code`.
    void expectMessage(QString& code);
    // A key pressed and let go where the focus is.
    static void press(forms::Form& w, int qtKey);
    // From now on the database refuses `what` ("INSERT", "DELETE") on
    // `table`; allow() takes the refusal away.
    void refuse(const QString& what, const QString& table, const QString& reason) const;
    void allow(const QString& what, const QString& table) const;
    // The number of rows in a table.
    static int rowCount(const QString& table);

    std::unique_ptr<CoreTestDatabase> db;
    vb::ScriptedMsgBox msgs;
    std::unique_ptr<forms::ScriptedDialogs> dialogs;
};

// The same on both engines: a suite of it is value-parameterised over
// bothEngines(), and its PostgreSQL cases skip without the test server.
class EngineDocumentFixture : public DocumentFixture, public ::testing::WithParamInterface<TestEngine> {
protected:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        setUpOn(GetParam());
    }
};

// The shipped schema alone, without rows, on each engine: a suite of it is
// value-parameterised over bothEngines() as the one above.
struct EngineSchemaFixture : ::testing::TestWithParam<TestEngine> {
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        TestDatabase::Options options;
        options.engine = GetParam();
        db = std::make_unique<CoreTestDatabase>(options);
    }
    void TearDown() override { db.reset(); }

    std::unique_ptr<CoreTestDatabase> db;
};

using recordtest::click;
using recordtest::enabledBoxes;
using recordtest::enabledButtons;

}  // namespace doctest
