// Two machines on one PND3 return (the PND53 window is the same editor).
// The window is machine B; machine A is a connection of its own to the same
// database (on SQLite another program on the file, on the server a session
// of its own), whose statements are what A's save or delete wrote. The
// return's links to its certificates (PND_DETAIL) changed by A after B
// showed the return, or the return deleted by A, refuse B's save or delete
// with the Thai message of a record changed elsewhere: nothing is written,
// B keeps what it typed, and nothing is offered for printing.

#include "Pnd3TestSupport.h"

#include "ChangedElsewhere.h"
#include "OtherMachine.h"

#include <memory>

using namespace pnd3test;
using namespace windowtest;

namespace {

using F = frmPND3;

// What machine A wrote after B showed the return ticking 1/1 and 1/2:
// {return} stands for the return's ID, {1/2} and {1/3} for the IDs of those
// certificates; statements are parted by ";".
struct LinkChange {
    const char* what;
    const char* a;
};
const LinkChange kLinkChanges[] = {
    {"A put a third certificate on the return",
     "INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) VALUES ('PND3', {return}, {1/3})"},
    {"A took a certificate off the return",
     "DELETE FROM PND_DETAIL WHERE PND_TYPE = 'PND3' AND PND_ID = {return} AND BIHARKNATIJAI_ID = {1/2}"},
    {"A put another certificate in place of one, and its totals",
     "UPDATE PND_DETAIL SET BIHARKNATIJAI_ID = {1/3} "
     "WHERE PND_TYPE = 'PND3' AND PND_ID = {return} AND BIHARKNATIJAI_ID = {1/2};"
     "UPDATE PND3 SET INCOME_TOTAL = '1,800.00', VAT_TOTAL = '54.00', VAT_OTHER_TOTAL = '54.00' WHERE ID = {return}"},
};

struct Pnd3Sharing : EnginePnd3Fixture {
    qint32 first = 0;
    qint32 second = 0;
    qint32 third = 0;
    QString id;  // the return shown
    std::unique_ptr<OtherMachine> machineA;

    void setUpOn(TestEngine engine) override
    {
        EnginePnd3Fixture::setUpOn(engine);
        first = store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "1000", "30"}}});
        second = store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นาย ข"), {{"TYPE1", "500", "15"}}});
        third = store({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("นาย ค"), {{"TYPE1", "800", "24"}}});
        machineA = std::make_unique<OtherMachine>(*db);
    }
    void TearDown() override
    {
        machineA.reset();
        EnginePnd3Fixture::TearDown();
    }

    // Machine A runs `sql`, its marks filled as LinkChange tells.
    void a(const char* sql)
    {
        QString filled = QString::fromUtf8(sql);
        filled.replace(QStringLiteral("{return}"), id)
            .replace(QStringLiteral("{1/2}"), QString::number(second))
            .replace(QStringLiteral("{1/3}"), QString::number(third));
        for (const QString& statement : filled.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            machineA->run(statement);
    }
    // A return ticking 1/1 and 1/2, saved by the window, then shown by a
    // window opened afresh.
    frmPND3& shownReturn()
    {
        forget();
        run(QStringLiteral("DELETE FROM PND3"));
        run(QStringLiteral("DELETE FROM PND_DETAIL"));
        id = saveNew(pnd3(), {"1/1", "1/2"});
        forget();
        frmPND3& b = pnd3();
        EXPECT_EQ(b.txtFieldData(F::BoxId).Text(), id);
        EXPECT_EQ(links(id), (std::vector<qint32>{first, second}));
        return b;
    }
    // No window, no return and no link.
    void startAfresh()
    {
        forget();
        run(QStringLiteral("DELETE FROM PND3"));
        run(QStringLiteral("DELETE FROM PND_DETAIL"));
    }
    // Moves to the return `id` of the two of one period.
    void showTheReturn(frmPND3& b)
    {
        certtest::click(b, QStringLiteral("FirstRecord"));
        if (b.txtFieldData(F::BoxId).Text() != id)
            certtest::click(b, QStringLiteral("NextRecord"));
    }
    // The stored header's signer position and totals.
    QString storedHeader() const
    {
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT PAY_POSITION, INCOME_TOTAL, VAT_TOTAL FROM PND3 WHERE ID = ?"), *gConnection,
                ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(id.toInt())});
        if (rs.IsEOF())
            return QStringLiteral("<none>");
        return QStringList{vb::TextOf(rs.value(0)), vb::TextOf(rs.value(1)), vb::TextOf(rs.value(2))}.join(
            QLatin1Char('|'));
    }
};

}  // namespace

TEST_P(Pnd3Sharing, ASaveOverLinksChangedElsewhereIsRefusedAndWritesNothing)
{
    for (const LinkChange& c : kLinkChanges) {
        SCOPED_TRACE(c.what);
        frmPND3& b = shownReturn();
        certtest::click(b, QStringLiteral("Edit"));
        a(c.a);
        const std::vector<qint32> linksOfA = links(id);
        const QString headerOfA = storedHeader();

        b.txtFieldData(F::BoxPayPosition).setText(QStringLiteral("กรรมการผู้จัดการ"));
        msgs.answer(vb::vbNo);
        certtest::click(b, QStringLiteral("Save"));

        expectRefusedAsChangedElsewhere(msgs, kNotSaved);
        EXPECT_EQ(links(id), linksOfA);
        EXPECT_EQ(storedHeader(), headerOfA);
        // B stays editing what it typed, its ticks as it left them.
        EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Editing);
        EXPECT_EQ(b.txtFieldData(F::BoxPayPosition).Text(), QStringLiteral("กรรมการผู้จัดการ"));
        EXPECT_EQ(b.CountTickedRows(), 2);
        // Nothing is offered for printing after a refused save.
        EXPECT_EQ(msgs.shown().size(), 1u) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
    }
}

TEST_P(Pnd3Sharing, ADeleteOverLinksChangedElsewhereIsRefused)
{
    for (const LinkChange& c : kLinkChanges) {
        SCOPED_TRACE(c.what);
        frmPND3& b = shownReturn();
        a(c.a);
        const std::vector<qint32> linksOfA = links(id);
        msgs.answer(vb::vbYes);
        certtest::click(b, QStringLiteral("Delete"));
        expectRefusedAsChangedElsewhere(msgs, kNotDeleted);
        EXPECT_EQ(links(id), linksOfA);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND3")), 1);
        EXPECT_EQ(b.txtFieldData(F::BoxId).Text(), id);
    }
}

TEST_P(Pnd3Sharing, AReturnDeletedElsewhereTakesNoLinksFromASaveOrADelete)
{
    struct Case {
        const char* what;
        const char* action;
        const char* position;  // what B types as the signer's position; none: nothing
    };
    const Case cases[] = {
        {"a save of a header box changed", "Save", "กรรมการผู้จัดการ"},
        // The header, unchanged, is not written: the links alone would be.
        {"a save of nothing changed", "Save", nullptr},
        {"a delete", "Delete", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmPND3& b = shownReturn();
        const bool saving = QString::fromLatin1(c.action) == QLatin1String("Save");
        const QString position = c.position ? QString::fromUtf8(c.position) : b.txtFieldData(F::BoxPayPosition).Text();
        if (saving) {
            certtest::click(b, QStringLiteral("Edit"));
            b.txtFieldData(F::BoxPayPosition).setText(position);
        }
        a("DELETE FROM PND_DETAIL WHERE PND_TYPE = 'PND3' AND PND_ID = {return};DELETE FROM PND3 WHERE ID = {return}");
        msgs.answer(saving ? vb::vbNo : vb::vbYes);
        certtest::click(b, QString::fromLatin1(c.action));
        expectRefusedAsChangedElsewhere(msgs, saving ? kNotSaved : kNotDeleted);
        // No link is left without its return, and no return comes back.
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND_DETAIL")), 0);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND3")), 0);
        if (saving) {
            EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Editing);
            EXPECT_EQ(b.txtFieldData(F::BoxPayPosition).Text(), position);
            EXPECT_EQ(msgs.shown().size(), 1u) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST_P(Pnd3Sharing, ChangesElsewhereToAnotherReturnLetTheSaveThroughAndASaveIsComparedWithWhatItWrote)
{
    // How B came to show the return it saves.
    enum class Shown { JustAdded, Opened, Found };
    struct Case {
        const char* what;
        Shown shown;
    };
    const Case cases[] = {
        {"the return B has just added", Shown::JustAdded},
        {"a return opened", Shown::Opened},
        {"a return found by a search", Shown::Found},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM PND3"));
        run(QStringLiteral("DELETE FROM PND_DETAIL"));
        frmPND3& adding = pnd3();
        const QString other = saveNew(adding, {"1/3"});
        id = saveNew(adding, {"1/1", "1/2"});
        frmPND3* shown = &adding;
        if (c.shown != Shown::JustAdded) {
            forget();
            shown = &pnd3();
        }
        frmPND3& b = *shown;
        if (c.shown == Shown::Found) {
            certtest::click(b, QStringLiteral("Search"));
            b.txtFieldData(F::BoxId).setText(id);
            certtest::click(b, QStringLiteral("Search"));
            ASSERT_EQ(b.PrimaryCLS->mode(), RecordMode::SearchResults);
        } else {
            if (b.txtFieldData(F::BoxId).Text() != id)
                showTheReturn(b);
            certtest::click(b, QStringLiteral("Edit"));
        }
        ASSERT_EQ(b.txtFieldData(F::BoxId).Text(), id);
        msgs.clear();
        // A changes the other return's links and header.
        machineA->run(QStringLiteral("DELETE FROM PND_DETAIL WHERE PND_TYPE = 'PND3' AND PND_ID = %1").arg(other));
        machineA->run(QStringLiteral("UPDATE PND3 SET PAY_POSITION = 'สมุห์บัญชี' WHERE ID = %1").arg(other));
        // Each save passes and writes the return's own links again.
        const auto save = [&](const QString& position) {
            b.txtFieldData(F::BoxPayPosition).setText(position);
            msgs.answer(vb::vbNo);
            certtest::click(b, QStringLiteral("Save"));
            expectNoneChangedElsewhere(msgs);
            EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_TRUE(storedHeader().startsWith(position + QLatin1Char('|'))) << storedHeader().toStdString();
            EXPECT_EQ(links(id), (std::vector<qint32>{first, second}));
        };
        save(QStringLiteral("กรรมการ"));
        EXPECT_EQ(links(other), std::vector<qint32>{});
        // The links B just wrote are those its next save compares with: a
        // second edit of the same return saves too. A found return saved
        // ends the search on the return shown before.
        if (b.txtFieldData(F::BoxId).Text() != id)
            showTheReturn(b);
        ASSERT_EQ(b.txtFieldData(F::BoxId).Text(), id);
        msgs.clear();
        certtest::click(b, QStringLiteral("Edit"));
        save(QStringLiteral("ผู้จัดการใหญ่"));
    }
}

TEST_P(Pnd3Sharing, AnEditCancelledShowsTheLinksChangedElsewhereAndSavesOverThem)
{
    frmPND3& b = shownReturn();
    certtest::click(b, QStringLiteral("Edit"));
    a(kLinkChanges[0].a);
    certtest::click(b, QStringLiteral("Cancel"));
    // Shown again, the return ticks what A linked; B takes 1/2 off it.
    EXPECT_EQ(b.CountTickedRows(), 3);
    certtest::click(b, QStringLiteral("Edit"));
    tick(b, QStringLiteral("1/2"));
    msgs.answer(vb::vbNo);
    certtest::click(b, QStringLiteral("Save"));
    expectNoneChangedElsewhere(msgs);
    EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(links(id), (std::vector<qint32>{first, third}));
}

// A return whose period lists no certificate (its grid asks for no link)
// is compared with its stored links all the same: left as they were, its
// delete takes them; changed by A, it is refused.
TEST_P(Pnd3Sharing, AReturnListingNoCertificateIsComparedWithItsStoredLinks)
{
    const LinkChange cases[] = {{"nothing changed elsewhere", nullptr}, kLinkChanges[1]};
    for (const LinkChange& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        id = saveNew(pnd3(), {"1/1", "1/2"});
        // The return moved to the next month, which has no certificate.
        run(QStringLiteral("UPDATE PND3 SET PND_MONTH = ? WHERE ID = ?"),
            {vb::Variant(QString::number(thisMonth() % 12 + 1)), vb::Variant(id.toInt())});
        forget();
        frmPND3& b = pnd3();
        ASSERT_EQ(b.txtFieldData(F::BoxId).Text(), id);
        ASSERT_EQ(b.certificateGrid().lines().lineCount(), 0);
        ASSERT_EQ(links(id), (std::vector<qint32>{first, second}));
        if (c.a)
            a(c.a);
        const std::vector<qint32> linksOfA = links(id);

        msgs.clear();
        msgs.answer(vb::vbYes);
        certtest::click(b, QStringLiteral("Delete"));
        if (c.a) {
            expectRefusedAsChangedElsewhere(msgs, kNotDeleted);
            EXPECT_EQ(links(id), linksOfA);
            EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND3")), 1);
        } else {
            expectNoneChangedElsewhere(msgs);
            EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND3")), 0)
                << prompts(msgs).join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(links(id), std::vector<qint32>{});
        }
    }
}

// A return whose grid could not be filled when it was shown (here: the
// certificates' table, or the links', was away) is not compared with the
// links of the return shown before: its delete is refused until it is shown
// again, and then passes.
TEST_P(Pnd3Sharing, AReturnWhoseGridCouldNotBeFilledRefusesItsDeleteUntilShownAgain)
{
    for (const char* table : {"BIHARKNATIJAI", "PND_DETAIL"}) {
        SCOPED_TRACE(table);
        startAfresh();
        frmPND3& adding = pnd3();
        const QString other = saveNew(adding, {"1/3"});
        id = saveNew(adding, {"1/1", "1/2"});
        forget();
        frmPND3& b = pnd3();
        // The other return shown, then the move to this one with the table
        // away.
        certtest::click(b, QStringLiteral("FirstRecord"));
        const bool otherFirst = b.txtFieldData(F::BoxId).Text() == other;
        if (!otherFirst)
            certtest::click(b, QStringLiteral("NextRecord"));
        ASSERT_EQ(b.txtFieldData(F::BoxId).Text(), other);
        const QString name = QString::fromLatin1(table);
        db->run(QStringLiteral("ALTER TABLE %1 RENAME TO %1_AWAY").arg(name));
        certtest::click(b, otherFirst ? QStringLiteral("NextRecord") : QStringLiteral("PreviousRecord"));
        db->run(QStringLiteral("ALTER TABLE %1_AWAY RENAME TO %1").arg(name));
        ASSERT_EQ(b.txtFieldData(F::BoxId).Text(), id);

        msgs.clear();
        msgs.answer(vb::vbYes);
        certtest::click(b, QStringLiteral("Delete"));
        ASSERT_EQ(msgs.shown().size(), 2u) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(msgs.last().prompt.contains(kNotDeleted)) << msgs.last().prompt.toStdString();
        EXPECT_EQ(links(id), (std::vector<qint32>{first, second}));
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND3")), 2);

        // Shown again, its links are read: the delete takes the return and
        // its links, and leaves the other's.
        showTheReturn(b);
        ASSERT_EQ(b.txtFieldData(F::BoxId).Text(), id);
        msgs.clear();
        msgs.answer(vb::vbYes);
        certtest::click(b, QStringLiteral("Delete"));
        expectNoneChangedElsewhere(msgs);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND3")), 1)
            << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(links(id), std::vector<qint32>{});
        EXPECT_EQ(links(other), std::vector<qint32>{third});
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Pnd3Sharing, bothEngines(), engineCaseName);
