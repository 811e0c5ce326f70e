#pragma once

// The company window's tests: a program folder with the shipped database
// (schema and rows), the program's message catalogue and an images folder;
// scripted message boxes and dialogs; the window driven as a user drives it.

#include "QStringPrinting.h"
#include "CoreTestDatabase.h"

#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/record/RecordToolbar.h"
#include "core/globals/sysGlobal.h"
#include "masterdata/windows/frmCompany.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/forms/ToolbarButton.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"
#include "platform/vb/Convert.h"
#include "platform/vb/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace companytest {

// A picture file of that size in pixels, at 96 dots an inch (whole dots a
// metre make it 96.01: a picture up to 384 pixels wide measures as drawn).
inline void writePicture(const QString& path, int width, int height, Qt::GlobalColor colour = Qt::darkBlue)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CompanyFixture : public ::testing::Test {
protected:
    // The database on SQLite.
    void SetUp() override { setUpOn(TestEngine::Sqlite); }
    // The database on this engine.
    void setUpOn(TestEngine engine)
    {
        TestDatabase::Options options = TestDatabase::programFolderWithRows();
        options.engine = engine;
        m_db = std::make_unique<CoreTestDatabase>(options);
        QDir(m_db->path()).mkdir(QStringLiteral("images"));
        gCompanyId = QStringLiteral("1");
        dialogs = std::make_unique<forms::ScriptedDialogs>();
    }

    void TearDown() override
    {
        forms::FormRegistry::instance().clear();
        dialogs.reset();
        m_db.reset();
        gCompanyId.clear();
    }

    QString folder() const { return m_db->path(); }
    QString imagesFile(const QString& name) const { return m_db->filePath(QStringLiteral("images/") + name); }
    QString outsideFile(const QString& name) const { return m_db->filePath(name); }

    // A statement on the database, as the test's own set-up.
    static void run(const QString& sql, const std::vector<vb::Variant>& parameters = {})
    {
        gConnection->Execute(sql, parameters);
    }
    // From now on the database refuses `what` on `table`; allow() takes the
    // refusal away.
    void refuse(const QString& what, const QString& table, const QString& reason) const
    {
        m_db->refuse(what, table, reason);
    }
    void allow(const QString& what, const QString& table) const { m_db->allow(what, table); }
    // The first column of the first row as text; "NULL" for Null.
    static QString scalar(const QString& sql)
    {
        ado::Recordset rs;
        rs.Open(sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
        if (rs.IsEOF())
            return QStringLiteral("(no row)");
        const vb::Variant v = rs.value(0);
        return v.isNull() ? QStringLiteral("NULL") : vb::TextOf(v);
    }
    static QString companyColumn(const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM Company").arg(column));
    }
    static QString title(int headerId)
    {
        return scalar(QStringLiteral("SELECT HeaderTitle FROM Header WHERE HeaderID = %1").arg(headerId));
    }
    // A company row that passes every check of the window.
    static void fillCompany()
    {
        run(QStringLiteral("UPDATE Company SET COMPANY_NAME = 'บริษัท ทดสอบ จำกัด', COMPANY_VATID = '0105551234567', "
                           "BOOKBANK = '1234567890', BOOKBRANCH = '000001', PSP_RATE = '5', PSP_RATE2 = '5', "
                           "PSP_LOWSALARY = '1650', PSP_HIGHSALARY = '15000', VAT_AMOUNT = '7', "
                           "PSP_RATE_COMPANY = 5, BRANCH = 'สาขาสำนักงานใหญ่'"));
    }

    // The window, loaded (and not shown).
    frmCompany& window()
    {
        frmCompany& w = forms::New<frmCompany>();
        forms::Load(w);
        return w;
    }

    // The window and its messages go, for the next case of a table.
    void nextCase()
    {
        forms::FormRegistry::instance().clear();
        msgs.clear();
        // One set of answers at a time: the old one goes before the new one
        // takes over.
        dialogs.reset();
        dialogs = std::make_unique<forms::ScriptedDialogs>();
    }

    // The coded message of the next message dialog lands in `code`.
    void expectMessage(QString& code)
    {
        dialogs->modal(QStringLiteral("frmErrorMsg"), [&code](forms::Form& f) {
            code = static_cast<frmErrorMsg&>(f).txtFielddata(0).Text();
        });
    }

    vb::ScriptedMsgBox msgs;
    std::unique_ptr<forms::ScriptedDialogs> dialogs;

private:
    std::unique_ptr<CoreTestDatabase> m_db;
};

// The same on both engines: a suite of it is value-parameterised over
// bothEngines(), and its PostgreSQL cases skip without the test server.
class EngineCompanyFixture : public CompanyFixture, public ::testing::WithParamInterface<TestEngine> {
protected:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        setUpOn(GetParam());
    }
};

// A click of an enabled toolbar button.
inline void click(frmCompany& w, const QString& key)
{
    forms::ToolbarButton& b = w.Toolbar.Buttons(key);
    ASSERT_TRUE(b.Enabled()) << key.toStdString() << " is disabled";
    w.Toolbar.ButtonClick(b);
}

// The positions of the enabled toolbar buttons: "2 8 10 11 14 15".
inline QString enabledButtons(frmCompany& w)
{
    QStringList on;
    for (int i = 1; i <= w.Toolbar.ButtonCount(); ++i) {
        const forms::ToolbarButton& b = w.Toolbar.Buttons(i);
        if (b.Style() != forms::ToolbarButton::tbrPlaceholder && b.Enabled())
            on << QString::number(i);
    }
    return on.join(QLatin1Char(' '));
}

}  // namespace companytest
