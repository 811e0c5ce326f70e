// The lines of documents in their line table: the order they load in and
// the exact set a save leaves behind.
#include "DocumentEngineSupport.h"

#include "core/globals/sysGlobal.h"
#include "documents/documentdata/LineStore.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

DocumentLine line(const QString& itemNo, const QString& name, const QString& amount = QStringLiteral("100.00"))
{
    return DocumentLine{itemNo, name, QStringLiteral("รายละเอียด\nบรรทัดสอง"), QStringLiteral("1.00"),
                        QStringLiteral("ชิ้น"), amount, amount};
}

std::vector<QString> itemNos(const std::vector<DocumentLine>& lines)
{
    std::vector<QString> numbers;
    for (const DocumentLine& l : lines)
        numbers.push_back(l.itemNo);
    return numbers;
}

std::vector<QString> names(const std::vector<DocumentLine>& lines)
{
    std::vector<QString> all;
    for (const DocumentLine& l : lines)
        all.push_back(l.name);
    return all;
}

// On both engines: the database file, or a database on the test server.
struct Lines : doctest::EngineSchemaFixture {
    LineStore invoiceLines{QStringLiteral("ItemInvoice"), QStringLiteral("InvoiceNo")};

    // A line stored as another program may have left it: ItemNo as given, Null included.
    void storeRaw(const QString& number, const vb::Variant& itemNo, const QString& name) const
    {
        gConnection->Execute(QStringLiteral("insert into ItemInvoice (InvoiceNo, ItemNo, ItemName) values (?, ?, ?)"),
                             {number, itemNo, name});
    }

    // From now on each row a save updates leaves its ItemId in Touched.
    void recordUpdates() const
    {
        if (GetParam() == TestEngine::Sqlite) {
            db->run(QStringLiteral("create table Touched (Id integer)"));
            db->run(QStringLiteral("create trigger TouchLine after update on ItemInvoice "
                                   "begin insert into Touched values (old.ItemId); end"));
        } else {
            db->run(QStringLiteral("create table touched (id integer)"));
            db->run(QStringLiteral("create function touch_line() returns trigger language plpgsql as "
                                   "$$ begin insert into touched values (old.itemid); return new; end $$"));
            db->run(QStringLiteral("create trigger touch_line after update on iteminvoice "
                                   "for each row execute function touch_line()"));
        }
    }
};

}  // namespace

TEST_P(Lines, ASaveLeavesExactlyTheGivenLines)
{
    const QString number = QStringLiteral("IV67001");
    const std::vector<DocumentLine> three = {line(QStringLiteral("1"), QStringLiteral("ปากกา"), QStringLiteral("1,500.00")),
                                             line(QStringLiteral("2"), QStringLiteral("ดินสอ")),
                                             line(QStringLiteral("3"), QStringLiteral("ยางลบ"))};
    invoiceLines.save(QStringLiteral("IV67002"), {line(QStringLiteral("1"), QStringLiteral("other document"))});
    invoiceLines.save(number, three);
    EXPECT_EQ(invoiceLines.load(number), three);

    struct Case {
        const char* what;
        std::vector<DocumentLine> lines;
    } cases[] = {
        {"fewer", {three[0], line(QStringLiteral("2"), QStringLiteral("ยางลบ"))}},
        {"more", {three[0], three[1], three[2], line(QStringLiteral("4"), QStringLiteral("สมุด"))}},
        {"empty texts and a line without a name",
         {DocumentLine{QStringLiteral("1"), QString(), QString(), QString(), QString(), QString(), QString()}}},
        {"the same again", three},
        {"none", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        invoiceLines.save(number, c.lines);
        EXPECT_EQ(invoiceLines.load(number), c.lines);
        EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from ItemInvoice where InvoiceNo = 'IV67001'")),
                  QString::number(c.lines.size()));
        EXPECT_EQ(invoiceLines.load(QStringLiteral("IV67002")).size(), 1u);
    }
    // An empty text is stored as one, not as Null.
    invoiceLines.save(number, cases[2].lines);
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from ItemInvoice where ItemName is null or ItemAmount is null")),
              QStringLiteral("0"));
}

TEST_P(Lines, ASaveKeepsTheRowOfEachLineNumber)
{
    const QString number = QStringLiteral("IV67001");
    const auto ids = [this] {
        QStringList all;
        for (const char* no : {"1", "2", "3", "4"})
            all << db->scalar(QStringLiteral("select ItemId from ItemInvoice where InvoiceNo = 'IV67001' and ItemNo = '%1'")
                                 .arg(QString::fromLatin1(no)));
        return all;
    };
    const std::vector<DocumentLine> three = {line(QStringLiteral("1"), QStringLiteral("ปากกา")),
                                             line(QStringLiteral("2"), QStringLiteral("ดินสอ")),
                                             line(QStringLiteral("3"), QStringLiteral("ยางลบ"))};
    invoiceLines.save(number, three);
    // A later document's line, whose ItemId is above them all.
    invoiceLines.save(QStringLiteral("IV67002"), {line(QStringLiteral("1"), QStringLiteral("ปากกา"))});
    const QStringList first = ids();

    std::vector<DocumentLine> repriced = three;
    repriced[1].unitPrice = QStringLiteral("99.00");
    struct Case {
        const char* what;
        std::vector<DocumentLine> lines;
        QStringList ids;  // "new": a row added after the later document's
    } cases[] = {
        {"the same lines again", three, first},
        {"a price changed", repriced, first},
        {"the last line removed", {three[0], three[1]}, {first[0], first[1], QString(), QString()}},
        {"a line added", {three[0], three[1], three[2]}, {first[0], first[1], QStringLiteral("new"), QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        invoiceLines.save(number, c.lines);
        EXPECT_EQ(invoiceLines.load(number), c.lines);
        const QStringList now = ids();
        for (int i = 0; i < now.size(); ++i) {
            if (c.ids[i] == QStringLiteral("new"))
                EXPECT_GT(now[i].toInt(), db->scalar(QStringLiteral("select ItemId from ItemInvoice where InvoiceNo = 'IV67002'")).toInt());
            else
                EXPECT_EQ(now[i], c.ids[i]) << "line " << i + 1;
        }
    }
}

TEST_P(Lines, OnlyTheLinesThatChangedAreWritten)
{
    const QString number = QStringLiteral("IV67001");
    const std::vector<DocumentLine> three = {line(QStringLiteral("1"), QStringLiteral("ปากกา")),
                                             line(QStringLiteral("2"), QStringLiteral("ดินสอ")),
                                             line(QStringLiteral("3"), QStringLiteral("ยางลบ"))};
    invoiceLines.save(number, three);
    storeRaw(number, QStringLiteral("4"), QStringLiteral("ไม้บรรทัด"));  // its other texts are Null
    recordUpdates();
    const auto idOf = [&](const char* itemNo) {
        return db->scalar(QStringLiteral("select ItemId from ItemInvoice where InvoiceNo = 'IV67001' and ItemNo = '%1'")
                              .arg(QString::fromLatin1(itemNo)));
    };
    std::vector<DocumentLine> lines = three;
    lines[1].unitPrice = QStringLiteral("99.00");
    lines.push_back(line(QStringLiteral("4"), QStringLiteral("ไม้บรรทัด")));  // Null texts become texts
    const QStringList before = {idOf("1"), idOf("2"), idOf("3"), idOf("4")};
    invoiceLines.save(number, lines);
    EXPECT_EQ(invoiceLines.load(number), lines);
    EXPECT_EQ((QStringList{idOf("1"), idOf("2"), idOf("3"), idOf("4")}), before);
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from Touched")), QStringLiteral("2"));
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from Touched where Id = ") + before[1]), QStringLiteral("1"));
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from Touched where Id = ") + before[3]), QStringLiteral("1"));

    // Saved again as they are: nothing is written, nothing goes.
    invoiceLines.save(number, lines);
    EXPECT_EQ(invoiceLines.load(number), lines);
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from Touched")), QStringLiteral("2"));
}

// A stored text is kept only when the line holds it to the letter: a
// text that differs in letter case or a blank, or that stands where a
// Null was, is written, in place of what was read.
TEST_P(Lines, AStoredTextIsKeptOnlyWhenTheLineHoldsItToTheLetter)
{
    const QString number = QStringLiteral("IV67001");
    const DocumentLine stored{QStringLiteral("1"), QStringLiteral("ปากกา Blue"), QStringLiteral("รายละเอียด\nบรรทัดสอง"),
                              QStringLiteral("1.00"), QStringLiteral("ชิ้น"), QStringLiteral("10.00"),
                              QStringLiteral("10.00")};
    recordUpdates();
    struct Case {
        const char* what;
        QString DocumentLine::*text;
        QString typed;
        bool written;
    } cases[] = {
        {"the same Thai text", &DocumentLine::name, QStringLiteral("ปากกา Blue"), false},
        {"another letter case", &DocumentLine::name, QStringLiteral("ปากกา blue"), true},
        {"a blank after", &DocumentLine::uom, QStringLiteral("ชิ้น "), true},
        {"another line break", &DocumentLine::description, QStringLiteral("รายละเอียด\r\nบรรทัดสอง"), true},
        {"emptied", &DocumentLine::quantity, QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        invoiceLines.save(number, {stored});
        db->run(QStringLiteral("delete from Touched"));
        DocumentLine typed = stored;
        typed.*c.text = c.typed;
        invoiceLines.save(number, {typed});
        EXPECT_EQ(invoiceLines.load(number), std::vector<DocumentLine>{typed});
        EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from Touched")), c.written ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Texts over Nulls left by another program.
    invoiceLines.remove(number);
    storeRaw(number, QStringLiteral("1"), QStringLiteral("ปากกา Blue"));
    db->run(QStringLiteral("delete from Touched"));
    invoiceLines.save(number, {stored});
    EXPECT_EQ(invoiceLines.load(number), std::vector<DocumentLine>{stored});
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from Touched")), QStringLiteral("1"));
}

TEST_P(Lines, LinesOfOneNumberKeepTheirOrderWhenSavedAgain)
{
    const QString number = QStringLiteral("IV67001");
    const std::vector<DocumentLine> tied = {line(QStringLiteral("1"), QStringLiteral("b")),
                                            line(QStringLiteral("1"), QStringLiteral("a"))};
    invoiceLines.save(number, tied);
    const std::vector<DocumentLine> swapped = {tied[1], tied[0], line(QStringLiteral("1"), QStringLiteral("c"))};
    invoiceLines.save(number, swapped);
    EXPECT_EQ(invoiceLines.load(number), swapped);
    invoiceLines.save(number, {tied[0]});
    EXPECT_EQ(invoiceLines.load(number), std::vector<DocumentLine>{tied[0]});
}

// Lines of one number take the stored rows in ItemId order, not in the
// order the engine keeps them: rows another program stored with falling
// ItemIds are kept in that order on the server.
TEST_P(Lines, LinesOfOneNumberTakeTheRowsInItemIdOrderWhateverOrderTheyAreReadIn)
{
    const QString number = QStringLiteral("IV67001");
    for (const auto& [id, name] : {std::pair{9003, "z"}, std::pair{9002, "y"}, std::pair{9001, "x"}})
        gConnection->Execute(QStringLiteral("insert into ItemInvoice (ItemId, InvoiceNo, ItemNo, ItemName) values (?, ?, ?, ?)"),
                             {vb::Variant(qint32(id)), number, QStringLiteral("1"), QString::fromLatin1(name)});

    invoiceLines.save(number, {line(QStringLiteral("1"), QStringLiteral("p")), line(QStringLiteral("1"), QStringLiteral("q")),
                               line(QStringLiteral("1"), QStringLiteral("r"))});
    for (const auto& [id, name] : {std::pair{"9001", "p"}, std::pair{"9002", "q"}, std::pair{"9003", "r"}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(db->scalar(QStringLiteral("select ItemName from ItemInvoice where ItemId = ") + QString::fromLatin1(id)),
                  QString::fromLatin1(name));
    }
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from ItemInvoice where InvoiceNo = 'IV67001'")),
              QStringLiteral("3"));
}

TEST_P(Lines, LinesLoadInTheNumericOrderOfTheirNumber)
{
    const QString number = QStringLiteral("IV67001");
    for (const char* itemNo : {"1", "10", "2", "abc", "99999", "-3", " 4 ", "2"})
        storeRaw(number, QString::fromUtf8(itemNo), QStringLiteral("line ") + QString::fromUtf8(itemNo));
    storeRaw(number, vb::Variant(vb::Null), QStringLiteral("no number"));
    storeRaw(number, QString(), QStringLiteral("empty number"));
    storeRaw(QStringLiteral("IV67002"), QStringLiteral("5"), QStringLiteral("other document"));

    // Null, empty and what is no 16-bit whole number sort as 0, in stored order.
    EXPECT_EQ(names(invoiceLines.load(number)),
              (std::vector<QString>{QStringLiteral("line -3"), QStringLiteral("line abc"), QStringLiteral("line 99999"),
                                    QStringLiteral("no number"), QStringLiteral("empty number"), QStringLiteral("line 1"),
                                    QStringLiteral("line 2"), QStringLiteral("line 2"), QStringLiteral("line  4 "),
                                    QStringLiteral("line 10")}));
    const std::vector<DocumentLine> loaded = invoiceLines.load(number);
    EXPECT_EQ(loaded[3].itemNo, QString());  // Null reads as empty text
    EXPECT_EQ(loaded[3].description, QString());
}

TEST_P(Lines, TheInvoiceCopyTakesTheTextOrder)
{
    const QString number = QStringLiteral("IV67001");
    for (const char* itemNo : {"2", "10", "1"})
        storeRaw(number, QString::fromUtf8(itemNo), QString::fromUtf8(itemNo));
    storeRaw(number, vb::Variant(vb::Null), QStringLiteral("null"));
    EXPECT_EQ(itemNos(invoiceLines.loadInTextOrder(number)),
              (std::vector<QString>{QString(), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2")}));
    EXPECT_EQ(itemNos(invoiceLines.load(number)),
              (std::vector<QString>{QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10")}));
}

TEST_P(Lines, TheNumberIsAValueNeverAPattern)
{
    const QString quoted = QStringLiteral("O'67001");
    invoiceLines.save(quoted, {line(QStringLiteral("1"), QStringLiteral("quoted"))});
    invoiceLines.save(QStringLiteral("IV67001"), {line(QStringLiteral("1"), QStringLiteral("plain"))});
    EXPECT_EQ(names(invoiceLines.load(quoted)), std::vector<QString>{QStringLiteral("quoted")});
    EXPECT_TRUE(invoiceLines.load(QStringLiteral("IV67%")).empty());
    EXPECT_TRUE(invoiceLines.load(QStringLiteral("' or ''='")).empty());
    invoiceLines.remove(QStringLiteral("IV6700_"));
    invoiceLines.remove(quoted);
    EXPECT_TRUE(invoiceLines.load(quoted).empty());
    EXPECT_EQ(invoiceLines.load(QStringLiteral("IV67001")).size(), 1u);
    // The database compares numbers ignoring letter case, and so do the lines.
    EXPECT_EQ(invoiceLines.load(QStringLiteral("iv67001")).size(), 1u);
}

TEST_P(Lines, AFailedSaveLeavesTheStoredLines)
{
    const QString number = QStringLiteral("IV67001");
    const std::vector<DocumentLine> stored = {line(QStringLiteral("1"), QStringLiteral("kept"))};
    invoiceLines.save(number, stored);
    const std::vector<DocumentLine> tooLong = {line(QStringLiteral("1"), QStringLiteral("fits")),
                                               line(QStringLiteral("2"), QString(101, QLatin1Char('x')))};
    EXPECT_THROW(invoiceLines.save(number, tooLong), vb::Error);
    EXPECT_EQ(invoiceLines.load(number), stored);

    // Inside the caller's transaction too: the caller may go on and commit.
    gConnection->BeginTrans();
    EXPECT_THROW(invoiceLines.save(number, tooLong), vb::Error);
    gConnection->CommitTrans();
    EXPECT_EQ(invoiceLines.load(number), stored);
}

TEST_P(Lines, ATableWithoutItemIdKeepsItsStoredOrderToo)
{
    const LineStore orderLines(QStringLiteral("ItemPurchaseOrder"), QStringLiteral("PurchaseOrderNo"));
    const std::vector<DocumentLine> lines = {line(QStringLiteral("1"), QStringLiteral("b")),
                                             line(QStringLiteral("1"), QStringLiteral("a")),
                                             line(QStringLiteral("0"), QStringLiteral("c"))};
    orderLines.save(QStringLiteral("PO67001"), lines);
    EXPECT_EQ(names(orderLines.load(QStringLiteral("PO67001"))),
              (std::vector<QString>{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(names(orderLines.loadInTextOrder(QStringLiteral("PO67001"))),
              (std::vector<QString>{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
}

// A store keeps its read from one load to the next: each load still
// shows the lines stored now, whoever wrote them, however many there are.
TEST_P(Lines, EachLoadShowsTheLinesStoredNow)
{
    const QString number = QStringLiteral("IV67001");
    const QString empty = QStringLiteral("IV67002");
    const QString many = QStringLiteral("IV67003");
    std::vector<DocumentLine> forty;
    for (int i = 1; i <= 40; ++i)
        forty.push_back(line(QString::number(i), QStringLiteral("สินค้า %1").arg(i)));
    invoiceLines.save(many, forty);
    invoiceLines.save(number, {line(QStringLiteral("1"), QStringLiteral("ปากกา"))});
    ASSERT_EQ(names(invoiceLines.load(number)), (std::vector<QString>{QStringLiteral("ปากกา")}));

    // Edited and saved, then loaded again.
    const std::vector<DocumentLine> edited = {line(QStringLiteral("1"), QStringLiteral("ปากกาแดง")),
                                              line(QStringLiteral("2"), QStringLiteral("ดินสอ"))};
    invoiceLines.save(number, edited);
    EXPECT_EQ(invoiceLines.load(number), edited);
    // Written by another program.
    storeRaw(number, vb::Variant(QStringLiteral("3")), QStringLiteral("ยางลบ"));
    EXPECT_EQ(names(invoiceLines.load(number)),
              (std::vector<QString>{QStringLiteral("ปากกาแดง"), QStringLiteral("ดินสอ"), QStringLiteral("ยางลบ")}));
    // None, then forty, then none again.
    EXPECT_TRUE(invoiceLines.load(empty).empty());
    EXPECT_EQ(invoiceLines.load(many), forty);
    EXPECT_TRUE(invoiceLines.load(empty).empty());
    EXPECT_EQ(invoiceLines.load(many), forty);
}

// The kept reads (of a load and of a save) follow gConnection to another
// database and back.
TEST_P(Lines, ALoadAndASaveFollowTheConnectionToAnotherDatabase)
{
    const QString number = QStringLiteral("IV67001");
    invoiceLines.save(number, {line(QStringLiteral("1"), QStringLiteral("first database"))});
    invoiceLines.save(number, {line(QStringLiteral("1"), QStringLiteral("first database"))});
    ASSERT_EQ(invoiceLines.load(number).size(), 1u);

    TestDatabase::Options options;
    options.engine = GetParam();
    const TestDatabase other(options);
    other.run(QStringLiteral("insert into ItemInvoice (InvoiceNo, ItemNo, ItemName) values ('IV67001', '1', 'a'), "
                             "('IV67001', '2', 'second database')"));
    gConnection->Close();
    gConnection->Open(other.connectionString());
    EXPECT_EQ(names(invoiceLines.load(number)),
              (std::vector<QString>{QStringLiteral("a"), QStringLiteral("second database")}));
    // The save pairs the lines with the rows of the second database.
    invoiceLines.save(number, {line(QStringLiteral("2"), QStringLiteral("saved in the second"))});
    EXPECT_EQ(names(invoiceLines.load(number)), (std::vector<QString>{QStringLiteral("saved in the second")}));
    gConnection->Close();
    db->openConnection();
    EXPECT_EQ(names(invoiceLines.load(number)), (std::vector<QString>{QStringLiteral("first database")}));
    invoiceLines.save(number, {line(QStringLiteral("1"), QStringLiteral("saved in the first"))});
    EXPECT_EQ(names(invoiceLines.load(number)), (std::vector<QString>{QStringLiteral("saved in the first")}));
}

// The line table's structure changed while the store kept its reads: the
// next load reads the lines as they are, and the next save pairs them
// with the rows as they are. A kept read holds the table no longer than
// its rows are read, or the change itself would fail.
TEST_P(Lines, ALoadAndASaveAfterTheTableChangedReadTheLines)
{
    const QString number = QStringLiteral("IV67001");
    const std::vector<DocumentLine> stored = {line(QStringLiteral("1"), QStringLiteral("ปากกา")),
                                              line(QStringLiteral("2"), QStringLiteral("ดินสอ"))};
    invoiceLines.save(number, stored);
    invoiceLines.save(number, stored);
    ASSERT_EQ(invoiceLines.load(number), stored);
    struct Case {
        const char* what;
        QString ddl;
    } cases[] = {
        {"a column added", QStringLiteral("ALTER TABLE ItemInvoice ADD COLUMN ItemNote VARCHAR(20)")},
        {"a read column widened", QStringLiteral("ALTER TABLE ItemInvoice ALTER COLUMN ItemUOM VARCHAR(120)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gConnection->Execute(c.ddl);
        EXPECT_EQ(invoiceLines.load(number), stored);
        EXPECT_EQ(invoiceLines.load(number), stored);
        std::vector<DocumentLine> edited = stored;
        edited[1].name = QString::fromLatin1(c.what);
        invoiceLines.save(number, edited);
        EXPECT_EQ(invoiceLines.load(number), edited);
        invoiceLines.save(number, stored);
        EXPECT_EQ(invoiceLines.load(number), stored);
    }
}

// Texts stored beyond the plain ones: a character past U+FFFF on both
// engines; and on SQLite, which keeps any bytes another program gives it,
// U+0000, malformed UTF-8 and a leading byte order mark. A save compares
// the line with each as the text Qt reads in it, and checks that the row
// still holds it with that text: a text that cannot be bound is refused,
// one whose text is not its bytes is told apart from them.
TEST_P(Lines, StoredTextsBeyondPlainOnesAreComparedAndCheckedAsTheirTexts)
{
    const QString number = QStringLiteral("IV67001");
    const QString name = QStringLiteral("ปากกา 😀");
    DocumentLine stored = line(QStringLiteral("1"), name);
    recordUpdates();
    const auto touched = [this] { return db->scalar(QStringLiteral("select count(*) from Touched")); };
    const auto storedName = [this] {
        return db->scalar(QStringLiteral("select hex(ItemName) from ItemInvoice where InvoiceNo = 'IV67001'"));
    };

    invoiceLines.save(number, {stored});
    invoiceLines.save(number, {stored});
    EXPECT_EQ(touched(), QStringLiteral("0")) << "a line that holds a character past U+FFFF is written";
    DocumentLine repriced = stored;
    repriced.unitPrice = QStringLiteral("99.00");
    invoiceLines.save(number, {repriced});
    DocumentLine renamed = repriced;
    renamed.name = QStringLiteral("ปากกา 😃");
    invoiceLines.save(number, {renamed});
    EXPECT_EQ(invoiceLines.load(number), std::vector<DocumentLine>{renamed});
    EXPECT_EQ(touched(), QStringLiteral("2"));
    if (GetParam() != TestEngine::Sqlite)
        return;

    struct Case {
        const char* what;
        const char* bytes;  // the stored name, as hex
        QString held;       // the name a line holds it with
        int refusal;        // what a line with another name meets; 0: it is written
    } cases[] = {
        {"U+0000", "610062", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), ado::AdoErr::FieldValue},
        {"malformed UTF-8", "6162FF", QStringLiteral("ab") + QChar(0xFFFD), ado::AdoErr::ProviderFailure},
        {"a leading byte order mark", "EFBBBF61", QChar(0xFEFF) + QStringLiteral("a"), ado::AdoErr::ProviderFailure},
        {"a byte order mark after a letter", "61EFBBBF", QStringLiteral("a") + QChar(0xFEFF), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        invoiceLines.remove(number);
        invoiceLines.save(number, {stored});
        const QString hexName = QString::fromLatin1(c.bytes);
        db->run(QStringLiteral("update ItemInvoice set ItemName = cast(x'%1' as text) where InvoiceNo = 'IV67001'")
                    .arg(hexName));
        db->run(QStringLiteral("delete from Touched"));
        // Another column changed: the name is neither written nor checked.
        DocumentLine held = stored;
        held.name = c.held;
        held.unitPrice = QStringLiteral("99.00");
        invoiceLines.save(number, {held});
        EXPECT_EQ(touched(), QStringLiteral("1"));
        EXPECT_EQ(storedName(), hexName);

        DocumentLine changed = held;
        changed.name = QStringLiteral("changed");
        int refusal = 0;
        try {
            invoiceLines.save(number, {changed});
        } catch (const vb::Error& e) {
            refusal = e.number();
        }
        EXPECT_EQ(refusal, c.refusal);
        if (refusal)
            EXPECT_EQ(storedName(), hexName);
        else
            EXPECT_EQ(invoiceLines.load(number), std::vector<DocumentLine>{changed});
        EXPECT_EQ(touched(), refusal ? QStringLiteral("1") : QStringLiteral("2"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Lines, bothEngines(), engineCaseName);

// A line number reads as QString reads it trimmed, given as a text or as
// its UTF-8 bytes.
TEST(LineStoreNumbers, ALineNumberReadsAsQStringReadsIt)
{
    const QByteArray numbers[] = {
        "1", "20", " 7 ", "\t8\n", "\r\v\f9", "+5", "-0", "-3", "-32768", "32767", "32768", "-32769", "00032767",
        "+0032767", "-00032768", "0000000000000000000001", "99999999999999999999", "1 2", "1,000", "1.0", "1e2",
        "0x1", "+", "-", "", "   ", "+-1", "- 1", "\x1C" "5", "5\x1F", "abc", "1a",
        "\xE0\xB9\x91",          // a Thai digit
        "\xEF\xBC\x91",          // a full-width one
        "\xC2\xA0" "7\xC2\xA0",  // no-break spaces around
        "\xE3\x80\x80" "7",      // an ideographic space before
        "\xEF\xBB\xBF" "7",      // a byte order mark before
        "\xFF" "5", "5\xC3",      // malformed
    };
    for (const QByteArray& bytes : numbers) {
        SCOPED_TRACE(bytes.toHex(' ').toStdString());
        const QString text = QString::fromUtf8(bytes);
        bool ok = false;
        const short value = text.trimmed().toShort(&ok);
        const qint16 expected = ok ? qint16(value) : qint16(0);
        EXPECT_EQ(LineStore::lineNumberKey(text), expected);
        EXPECT_EQ(LineStore::utf8LineNumberKey(bytes), expected);
    }
}

TEST(LineStoreNames, OnlyPlainNamesReachTheStatements)
{
    EXPECT_THROW(LineStore(QStringLiteral("ItemInvoice where 1=1 --"), QStringLiteral("InvoiceNo")), vb::Error);
    EXPECT_THROW(LineStore(QStringLiteral("ItemInvoice"), QStringLiteral("[InvoiceNo]")), vb::Error);
}
