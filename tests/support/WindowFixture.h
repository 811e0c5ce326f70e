#pragma once

// What every window test starts from: the shipped database with its rows as
// a program folder (the message catalogue beside it) on one engine,
// scripted message boxes and dialogs, and windows loaded and shown as the
// program shows them. A folder's fixture derives from WindowFixture and
// puts its own rows in by overriding setUpOn; OnBothEngines<ThatFixture>
// runs its suites on SQLite and on the test server.

#include "CoreTestDatabase.h"
#include "TestEngine.h"

#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/MsgBox.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace windowtest {

class WindowFixture : public ::testing::Test {
protected:
    // The database on SQLite.
    void SetUp() override;
    void TearDown() override;
    // The database on this engine; a folder's fixture adds its rows after
    // calling this one.
    virtual void setUpOn(TestEngine engine);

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
    static void show(forms::Form& w);
    // The loaded windows of kind W (report viewers, say), in the order they
    // were loaded.
    template <class W>
    static std::vector<W*> loadedWindows()
    {
        std::vector<W*> out;
        for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
            if (auto* w = dynamic_cast<W*>(f))
                out.push_back(w);
        }
        return out;
    }
    // The windows and messages of a case before are gone.
    void forget();

    // A key pressed and let go where the focus is (the window itself when
    // the focus is in no widget of it).
    static void press(forms::Form& w, int qtKey);
    // The coded message that the next message dialog shows lands in `code`;
    // those of the next `n` land in `codes`.
    void expectMessage(QString& code);
    void expectMessages(QStringList& codes, int n = 1);
    // From now on the database refuses `what` ("INSERT", "DELETE",
    // "UPDATE OF A_COLUMN") on `table` with `reason`; allow() takes the
    // refusal away.
    void refuse(const QString& what, const QString& table, const QString& reason) const;
    void allow(const QString& what, const QString& table) const;
    TestEngine engine() const { return db->engine(); }
    // A file in a folder of the user's, where a test saves what the program
    // writes when asked (the program folder is refused as a place to save).
    QString userFile(const QString& name) const { return QDir(userFolder.path()).filePath(name); }

    std::unique_ptr<CoreTestDatabase> db;
    QTemporaryDir userFolder;
    vb::ScriptedMsgBox msgs;
    std::unique_ptr<forms::ScriptedDialogs> dialogs;
};

// A fixture on both engines: a suite of it is value-parameterised over
// bothEngines(), and its PostgreSQL cases skip without the test server.
//   struct MyWindow : OnBothEngines<MyFixture> {};
//   TEST_P(MyWindow, ...)
//   INSTANTIATE_TEST_SUITE_P(Engines, MyWindow, bothEngines(), engineCaseName);
template <class Fixture>
class OnBothEngines : public Fixture, public ::testing::WithParamInterface<TestEngine> {
protected:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        this->setUpOn(GetParam());
    }
};

}  // namespace windowtest
