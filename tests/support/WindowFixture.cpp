/*
 * Sets up and takes down what a window test runs on: a database on the chosen engine, a queue of
 * scripted dialogs and the registry of loaded forms. A test queues its message handlers first,
 * then drives the window with show and press, and the handlers fill the test's variables as the
 * dialogs come up.
 */
#include "WindowFixture.h"

#include "core/messagewindow/ErrorMessageDialog.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace windowtest {

void WindowFixture::SetUp()
{
    setUpOn(TestEngine::Sqlite);
}

void WindowFixture::setUpOn(TestEngine engine)
{
    TestDatabase::Options options = TestDatabase::programFolderWithRows();
    options.engine = engine;
    db = std::make_unique<CoreTestDatabase>(options);
    dialogs = std::make_unique<forms::ScriptedDialogs>();
}

void WindowFixture::TearDown()
{
    // The windows go first, while the dialogs and the database they were opened on still exist.
    forms::FormRegistry::instance().clear();
    dialogs.reset();
    db.reset();
}

void WindowFixture::forget()
{
    forms::FormRegistry::instance().clear();
    msgs.clear();
    // One scripted queue at a time: the old one goes first.
    dialogs.reset();
    dialogs = std::make_unique<forms::ScriptedDialogs>();
}

void WindowFixture::show(forms::Form& w)
{
    w.Show();
    QApplication::setActiveWindow(forms::qtWidget(w)->window());
    // Lets the pending show and activation events run, so that a following press finds the focus
    // settled.
    QApplication::processEvents();
}

void WindowFixture::press(forms::Form& w, int qtKey)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != forms::qtWidget(w)->window())
        target = forms::qtWidget(w);
    QTest::keyClick(target, Qt::Key(qtKey));
}

void WindowFixture::expectMessage(QString& code)
{
    // The handler runs later, when the dialog opens, and writes through the reference, so `code`
    // must outlive that moment.
    dialogs->modal(QStringLiteral("frmErrorMsg"), [&code](forms::Form& f) {
        code = static_cast<frmErrorMsg&>(f).txtFielddata(0).Text();
    });
}

void WindowFixture::expectMessages(QStringList& codes, int n)
{
    for (int i = 0; i < n; ++i) {
        dialogs->modal(QStringLiteral("frmErrorMsg"), [&codes](forms::Form& f) {
            codes << static_cast<frmErrorMsg&>(f).txtFielddata(0).Text();
        });
    }
}

void WindowFixture::refuse(const QString& what, const QString& table, const QString& reason) const
{
    db->refuse(what, table, reason);
}

void WindowFixture::allow(const QString& what, const QString& table) const
{
    db->allow(what, table);
}

}  // namespace windowtest
