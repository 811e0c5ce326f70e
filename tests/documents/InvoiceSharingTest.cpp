// Two machines on one invoice (the other documents' windows are the same
// editor). The window is machine B; machine A is a connection of its own to
// the same database (on SQLite another program on the file, on the server a
// session of its own), whose statements are what A's save or delete wrote.
// The invoice's lines changed by A after B showed them, or the invoice
// deleted by A, refuse B's save or delete with the Thai message of a record
// changed elsewhere: nothing is written and B keeps what it typed.
#include "DocumentTestSupport.h"

#include "ChangedElsewhere.h"
#include "OtherMachine.h"

#include "documents/frmInvoice.h"

#include <memory>

using namespace doctest;
using namespace windowtest;

namespace {

// What machine A wrote to invoice A1 (items ก 1.00 and ข 2.00) after B
// showed it; statements are parted by ";".
struct LineChange {
    const char* what;
    const char* a;
};
const LineChange kLineChanges[] = {
    {"A renamed an item", "UPDATE ItemInvoice SET ItemName = 'ข พิเศษ' WHERE InvoiceNo = 'A1' AND ItemNo = '2'"},
    {"A changed an amount and the totals",
     "UPDATE ItemInvoice SET ItemQuantity = '3.00', ItemAmount = '6.00' WHERE InvoiceNo = 'A1' AND ItemNo = '2';"
     "UPDATE Invoice SET InvoiceGrandTotal = '7.00', InvoiceNetTotal = '7.00' WHERE InvoiceNo = 'A1'"},
    {"A added an item",
     "INSERT INTO ItemInvoice (InvoiceNo, ItemNo, ItemName, ItemDescription, ItemQuantity, ItemUOM, ItemUnitPrice, "
     "ItemAmount) VALUES ('A1', '3', 'ค', '', '1.00', 'ชิ้น', '3.00', '3.00')"},
    {"A removed an item", "DELETE FROM ItemInvoice WHERE InvoiceNo = 'A1' AND ItemNo = '2'"},
};

struct InvoiceSharing : EngineDocumentFixture {
    std::unique_ptr<OtherMachine> machineA;

    void setUpOn(TestEngine engine) override
    {
        EngineDocumentFixture::setUpOn(engine);
        machineA = std::make_unique<OtherMachine>(*db);
    }
    void TearDown() override
    {
        machineA.reset();
        EngineDocumentFixture::TearDown();
    }

    void a(const char* sql)
    {
        for (const QString& statement : QString::fromUtf8(sql).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            machineA->run(statement);
    }
    // Invoices A1 with two items and A2 with one, the window opened on A1.
    frmInvoice& shownInvoice()
    {
        forget();
        gConnection->Execute(QStringLiteral("DELETE FROM Invoice"));
        gConnection->Execute(QStringLiteral("DELETE FROM ItemInvoice"));
        storeInvoice(QStringLiteral("A1"), QStringLiteral("หนึ่ง"), {{"ก", "1", "ชิ้น", "1"}, {"ข", "1", "ชิ้น", "2"}});
        storeInvoice(QStringLiteral("A2"), QStringLiteral("สอง"), {{"ค", "1", "ชิ้น", "3"}});
        // No VAT: the totals stored are those the window works out.
        gConnection->Execute(QStringLiteral("UPDATE Invoice SET USE_VAT = '0'"));
        frmInvoice& b = window<frmInvoice>();
        EXPECT_EQ(b.txtFieldData(0).Text(), QStringLiteral("A1"));
        EXPECT_EQ(gridRows(b).size(), 2);
        return b;
    }
    static QStringList stored(const QString& number)
    {
        return storedLines(QStringLiteral("ItemInvoice"), QStringLiteral("InvoiceNo"), number);
    }
    static QStringList storedHeader(const QString& number)
    {
        return recordtest::storedRows(QStringLiteral("(SELECT InvoiceComment, InvoiceGrandTotal, InvoiceNetTotal "
                                                     "FROM Invoice WHERE InvoiceNo = '%1')")
                                          .arg(number));
    }
    // Moves to the invoice numbered `number`.
    static void show(frmInvoice& b, const QString& number)
    {
        click(b, QStringLiteral("FirstRecord"));
        for (int moves = 0; moves < 3 && b.txtFieldData(0).Text() != number; ++moves)
            click(b, QStringLiteral("NextRecord"));
        ASSERT_EQ(b.txtFieldData(0).Text(), number);
    }
    void expectNothingShown()
    {
        EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    }
};

}  // namespace

TEST_P(InvoiceSharing, ASaveOverLinesChangedElsewhereIsRefusedAndWritesNothing)
{
    for (const LineChange& c : kLineChanges) {
        SCOPED_TRACE(c.what);
        frmInvoice& b = shownInvoice();
        click(b, QStringLiteral("Edit"));
        const QStringList shown = gridRows(b);
        a(c.a);
        const QStringList linesOfA = stored(QStringLiteral("A1"));
        const QStringList headerOfA = storedHeader(QStringLiteral("A1"));

        b.txtFieldData(12).setText(QStringLiteral("ส่งภายในวันนี้"));
        click(b, QStringLiteral("Save"));

        expectRefusedAsChangedElsewhere(msgs, kNotSaved);
        EXPECT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(stored(QStringLiteral("A1")), linesOfA);
        EXPECT_EQ(storedHeader(QStringLiteral("A1")), headerOfA);
        // B stays editing what it typed.
        EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Editing);
        EXPECT_EQ(b.txtFieldData(12).Text(), QStringLiteral("ส่งภายในวันนี้"));
        EXPECT_EQ(gridRows(b), shown);
    }
}

TEST_P(InvoiceSharing, ADeleteOverLinesChangedElsewhereIsRefused)
{
    for (const LineChange& c : kLineChanges) {
        SCOPED_TRACE(c.what);
        frmInvoice& b = shownInvoice();
        a(c.a);
        const QStringList linesOfA = stored(QStringLiteral("A1"));
        msgs.answer(vb::vbYes);
        click(b, QStringLiteral("Delete"));
        expectRefusedAsChangedElsewhere(msgs, kNotDeleted);
        EXPECT_EQ(stored(QStringLiteral("A1")), linesOfA);
        EXPECT_EQ(storedHeader(QStringLiteral("A1")).size(), 1);
        EXPECT_EQ(b.txtFieldData(0).Text(), QStringLiteral("A1"));
    }
}

TEST_P(InvoiceSharing, AnInvoiceDeletedElsewhereTakesNoLinesFromASaveOrADelete)
{
    struct Case {
        const char* what;
        const char* action;
        const char* comment;   // typed into the header; none: nothing
        const char* lineName;  // typed over the first line's name; none: nothing
    };
    const Case cases[] = {
        {"a save of a header box changed", "Save", "ส่งภายในวันนี้", nullptr},
        // The header, unchanged, is not written: the lines alone would be.
        {"a save of a line's name changed", "Save", nullptr, "ก ใหม่"},
        {"a delete", "Delete", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmInvoice& b = shownInvoice();
        const bool saving = QString::fromLatin1(c.action) == QLatin1String("Save");
        if (saving) {
            click(b, QStringLiteral("Edit"));
            if (c.comment)
                b.txtFieldData(12).setText(QString::fromUtf8(c.comment));
            if (c.lineName) {
                b.MSHFlexGrid1.setRow(1);
                b.MSHFlexGrid1.Click();
                b.txtFieldListName.setText(QString::fromUtf8(c.lineName));
                b.CmdEdit.Click();
            }
        }
        const QStringList typed = gridRows(b);
        a("DELETE FROM ItemInvoice WHERE InvoiceNo = 'A1';DELETE FROM Invoice WHERE InvoiceNo = 'A1'");
        if (!saving)
            msgs.answer(vb::vbYes);
        click(b, QString::fromLatin1(c.action));
        expectRefusedAsChangedElsewhere(msgs, saving ? kNotSaved : kNotDeleted);
        // No line is left without its invoice, and no invoice comes back.
        EXPECT_EQ(stored(QStringLiteral("A1")), QStringList());
        EXPECT_EQ(storedHeader(QStringLiteral("A1")), QStringList());
        EXPECT_EQ(stored(QStringLiteral("A2")).size(), 1);
        if (saving) {
            EXPECT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Editing);
            EXPECT_EQ(gridRows(b), typed);
            if (c.comment) {
                EXPECT_EQ(b.txtFieldData(12).Text(), QString::fromUtf8(c.comment));
            }
        }
    }
}

TEST_P(InvoiceSharing, ChangesElsewhereToAnotherInvoiceLetTheSaveThroughAndASaveIsComparedWithWhatItWrote)
{
    // How B came to show the invoice it saves.
    enum class Shown { JustAdded, CopiedAndAdded, Opened, Found };
    struct Case {
        const char* what;
        Shown shown;
    };
    const Case cases[] = {
        {"the invoice B has just added", Shown::JustAdded},
        {"the invoice B has just added as a copy of A2", Shown::CopiedAndAdded},
        {"an invoice opened", Shown::Opened},
        {"an invoice found by a search", Shown::Found},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmInvoice& b = shownInvoice();
        QString number = QStringLiteral("A1");
        switch (c.shown) {
        case Shown::JustAdded:
        case Shown::CopiedAndAdded:
            click(b, QStringLiteral("Add"));
            if (c.shown == Shown::CopiedAndAdded) {
                b.Combo1.setText(QStringLiteral("A2"));
                b.CmdImport.Click();
            } else {
                b.txtFieldData(5).setText(QStringLiteral("บริษัท ตัวอย่าง จำกัด"));
                b.txtFieldData(6).setText(QStringLiteral("กรุงเทพฯ"));
                addLine(b, {"ง", "1", "ชิ้น", "4"});
                addLine(b, {"จ", "2", "ชิ้น", "5"});
            }
            number = b.txtFieldData(0).Text();
            click(b, QStringLiteral("Save"));
            ASSERT_EQ(b.PrimaryCLS->mode(), RecordMode::Browse);
            click(b, QStringLiteral("Edit"));
            break;
        case Shown::Opened:
            click(b, QStringLiteral("Edit"));
            break;
        case Shown::Found:
            click(b, QStringLiteral("Search"));
            b.txtFieldData(0).setText(number);
            click(b, QStringLiteral("Search"));
            ASSERT_EQ(b.PrimaryCLS->mode(), RecordMode::SearchResults);
            break;
        }
        ASSERT_EQ(b.txtFieldData(0).Text(), number);
        const QStringList lines = gridRows(b);
        msgs.clear();
        // A changes the other invoice's items and header.
        a("UPDATE ItemInvoice SET ItemName = 'ค ใหม่' WHERE InvoiceNo = 'A2';"
          "UPDATE Invoice SET InvoiceComment = 'จาก A' WHERE InvoiceNo = 'A2'");
        // Each save passes and leaves the invoice's own lines.
        const auto save = [&](const QString& comment) {
            b.txtFieldData(12).setText(comment);
            click(b, QStringLiteral("Save"));
            expectNothingShown();
            EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_EQ(storedHeader(number).value(0).section(QLatin1Char('|'), 0, 0), comment);
            EXPECT_EQ(stored(number), lines);
        };
        save(QStringLiteral("ส่งภายในวันนี้"));
        // The lines B just wrote are those its next save compares with: a
        // second edit of the same invoice saves too. A found invoice saved
        // ends the search on the invoice shown before it.
        if (b.txtFieldData(0).Text() != number)
            show(b, number);
        click(b, QStringLiteral("Edit"));
        save(QStringLiteral("ส่งพรุ่งนี้"));
    }
}

TEST_P(InvoiceSharing, AnEditCancelledShowsTheLinesChangedElsewhereAndSavesOverThem)
{
    frmInvoice& b = shownInvoice();
    click(b, QStringLiteral("Edit"));
    a(kLineChanges[0].a);
    click(b, QStringLiteral("Cancel"));
    const QStringList linesOfA = stored(QStringLiteral("A1"));
    EXPECT_EQ(gridRows(b), linesOfA);
    click(b, QStringLiteral("Edit"));
    b.txtFieldData(12).setText(QStringLiteral("ส่งภายในวันนี้"));
    click(b, QStringLiteral("Save"));
    expectNothingShown();
    EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(stored(QStringLiteral("A1")), linesOfA);
}

INSTANTIATE_TEST_SUITE_P(Engines, InvoiceSharing, bothEngines(), engineCaseName);
