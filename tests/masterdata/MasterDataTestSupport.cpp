#include "MasterDataTestSupport.h"

#include "platform/ado/Connection.h"
#include "platform/forms/QtBridge.h"
#include "platform/vb/Convert.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <sqlite3.h>

namespace mastertest {

void MasterDataFixture::SetUp()
{
    setUpOn(TestEngine::Sqlite);
}

void MasterDataFixture::setUpOn(TestEngine engine)
{
    // The shipped schema and rows, the message catalogue beside them.
    TestDatabase::Options options = TestDatabase::programFolderWithRows();
    options.engine = engine;
    db = std::make_unique<CoreTestDatabase>(options);
    gIsAdmin = -1;
    dialogs = std::make_unique<forms::ScriptedDialogs>();
}

void MasterDataFixture::TearDown()
{
    forms::FormRegistry::instance().clear();
    dialogs.reset();
    db.reset();
}

void MasterDataFixture::reset(const QString& table, const QStringList& rows)
{
    forms::FormRegistry::instance().clear();
    msgs.clear();
    // One scripted queue at a time: the old one goes first.
    dialogs.reset();
    dialogs = std::make_unique<forms::ScriptedDialogs>();
    gConnection->Execute(QStringLiteral("DELETE FROM ") + table);
    for (const QString& row : rows)
        gConnection->Execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, row));
}

void MasterDataFixture::refuseWrites(const QString& table, const QString& reason) const
{
    if (db->engine() == TestEngine::Postgres) {
        db->run(QStringLiteral("CREATE FUNCTION refuse_%1() RETURNS trigger LANGUAGE plpgsql AS "
                               "$$ BEGIN RAISE EXCEPTION '%2'; END $$;"
                               "CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION refuse_%1()")
                    .arg(table, reason));
        return;
    }
    const QString sql = QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, '%2'); END")
                            .arg(table, reason);
    sqlite3_exec(gConnection->handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

void MasterDataFixture::show(forms::Form& w)
{
    w.Show();
    QApplication::setActiveWindow(forms::qtWidget(w)->window());
    QApplication::processEvents();
}

void MasterDataFixture::expectMessage(QString& code)
{
    dialogs->modal(QStringLiteral("frmErrorMsg"), [&code](forms::Form& f) {
        code = static_cast<frmErrorMsg&>(f).txtFielddata(0).Text();
    });
}

QStringList MasterDataFixture::stored(const QString& table, const QString& columns)
{
    return recordtest::storedRows(QStringLiteral("(SELECT %1 FROM %2)").arg(columns, table));
}

void MasterDataFixture::press(forms::Form& w, int qtKey)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != forms::qtWidget(w)->window())
        target = forms::qtWidget(w);
    QTest::keyClick(target, Qt::Key(qtKey));
}

void MasterDataFixture::checkSave(DataEntryForm& w, const QString& table, const Typed& valid, const SaveCase& c)
{
    const int before = rowCount(table);
    click(w, QStringLiteral("Add"));
    type(w, valid);
    type(w, c.typed);
    QString shown;
    if (c.message)
        expectMessage(shown);
    click(w, QStringLiteral("Save"));
    if (c.message) {
        EXPECT_EQ(shown, QString::fromLatin1(c.message));
        EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
        for (const auto& [box, text] : c.typed)
            EXPECT_EQ(w.txtFieldData(box).Text(), text) << "box " << box;
        EXPECT_EQ(rowCount(table), before);
    } else {
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(dialogs->shown().size(), 0);
        EXPECT_EQ(rowCount(table), before + 1);
    }
}

int rowCount(const QString& table)
{
    return int(recordtest::storedRows(table).size());
}

void type(DataEntryForm& w, const Typed& texts)
{
    for (const auto& [box, text] : texts)
        w.txtFieldData(box).setText(text);
}

}  // namespace mastertest
