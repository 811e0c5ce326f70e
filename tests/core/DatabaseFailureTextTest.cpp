// The Thai sentence a data-access failure is shown with, for the failures
// as the data-access layer raises them.
#include "core/messages/DatabaseFailureText.h"
#include "core/messages/modTrace.h"
#include "platform/ado/ProviderError.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace {

// Runs the given call and hands back the vb::Error it throws, so that a case can look at the
// number, the description and the sentence made from them once the stack has unwound. The error is
// returned by value because the caught object ends with its handler. An exception of another type
// is not caught here; it passes through to the test.
vb::Error raised(const std::function<void()>& raise)
{
    try {
        raise();
    } catch (const vb::Error& e) {
        return e;
    }
    // Reached when the call returned without throwing. ADD_FAILURE is used because the fatal
    // checks of GoogleTest contain a bare return, which a function with a result cannot compile.
    // The test is marked as failed and runs on with an error of number 0.
    ADD_FAILURE() << "nothing was raised";
    return vb::Error(0, QString());
}

// Puts together what an engine would report, for ado::raiseEngineFailure to turn into a vb::Error.
// The kind is what tells the cases apart.
ado::EngineError engineError(ado::EngineFailure kind, const QString& message)
{
    ado::EngineError e;
    e.kind = kind;
    e.message = message;
    // A column name stands here for every kind. The read-only cases must replace or clear it after
    // the call, because their sentence takes the file to name from the subject.
    e.subject = QStringLiteral("customer.customer_no");
    return e;
}

// libpq's words for a refused password, once for the TLS attempt and once
// for the plain one that follows it.
const QString kRefusedTwice = QStringLiteral(
    "connection to server at \"localhost\" (::1), port 5432 failed: FATAL:  password authentication failed for user \"office\"\n"
    "connection to server at \"localhost\" (::1), port 5432 failed: FATAL:  password authentication failed for user \"office\"");

// libpq's words for the other refusals of a connection.
const QString kConnectionRefused = QStringLiteral(
    "connection to server at \"server.office.lan\" (192.168.1.10), port 5432 failed: Connection refused\n"
    "\tIs the server running on that host and accepting TCP/IP connections?");
// This text, kOtherName and kNoRootFile all hold the word "certificate", yet the third must lead
// to another sentence than the first two. That word alone therefore cannot decide the cause.
const QString kOtherAuthority = QStringLiteral(
    "connection to server at \"server.office.lan\" (192.168.1.10), port 5432 failed: SSL error: certificate verify failed");
// The certificate is made out to "localhost" while the connection asked for "server.office.lan".
// The user is told the same as for a certificate of another authority: this machine does not
// accept the server's certificate.
const QString kOtherName = QStringLiteral(
    "connection to server at \"server.office.lan\" (192.168.1.10), port 5432 failed: server certificate for "
    "\"localhost\" (and 1 other name) does not match host name \"server.office.lan\"");
// Here the fault lies on this machine and not with the server's certificate, so the expected
// sentence speaks of the root certificate that cannot be read. The second line also holds the
// words "server certificate", as kOtherName does, which makes this the text most easily taken for
// the wrong cause.
const QString kNoRootFile = QStringLiteral(
    "connection to server at \"server.office.lan\" (192.168.1.10), port 5432 failed: root certificate file "
    "\"/home/somchai/.postgresql/root.crt\" does not exist\n"
    "Either provide the file or change sslmode to disable server certificate verification.");
// "SSL" also stands in kOtherAuthority, where the server does offer encryption and its certificate
// fails. The two must stay apart, since this one asks for a change on the server.
const QString kNoTls = QStringLiteral(
    "connection to server at \"server.office.lan\" (192.168.1.10), port 5432 failed: server does not support SSL, "
    "but SSL was required");

// A company's database file in a folder whose name has blanks, Thai and a
// per cent sign.
const QString kCompanyFile = QStringLiteral("/home/สมชาย/บริษัท 100%/Kestrova.db");

// The failure to open the database "office" on the server "vm" as the
// provider raises it for libpq's words.
void openFailure(const QString& message)
{
    // The message goes in twice: as the technical text, and through ado::ServerOpenCauseOf as the
    // cause. The cases thus test the reading of libpq's words too; a cause named by hand would
    // leave that step out.
    ado::raiseServerOpenFailure({QStringLiteral("office"), QStringLiteral("vm")}, message,
                                ado::ServerOpenCauseOf(message));
}

}  // namespace

// Each case raises a failure through the data-access layer's own functions, catches it with
// raised() and asks for the sentence for one step. Where a sentence is expected, three things must
// hold: it begins as written in the table, DatabaseFailureShown gives the same sentence, and the
// technical text goes to the trace and not to the user. Where none is expected, the error's own
// description is what is shown.
TEST(DatabaseFailureText, EachFailureAUserCanActOnIsToldInThai)
{
    using ado::EngineFailure;
    // A new kind of failure needs one more row in the table and no new code in the loop.
    struct Case {
        const char* what;
        // Kept as a callable so that nothing is thrown while the table is being built; the loop
        // calls it inside raised().
        std::function<void()> raise;
        // What the program was doing when the failure came. The same failure reads differently by
        // step: a lost transaction says the row is not yet saved for Save, and not yet deleted for
        // Delete.
        DatabaseStep step;
        // The beginning of the sentence and not always the whole of it, so wording after this part
        // can change without failing the case. The bytes are UTF-8 and are decoded in the loop.
        const char* starts;  // nullptr: no sentence, the failure's own text is shown
    };
    const Case cases[] = {
        {"a row changed by another program, saving",
         [] { ado::raiseChangedByAnother(QStringLiteral("CUSTOMER"), false, QStringLiteral("another user or program changed it.")); },
         DatabaseStep::Save, "รายการนี้ถูกแก้ไขหรือลบจากเครื่องอื่นหลังจากที่เปิดขึ้นมาดู ระบบจึงยังไม่ได้บันทึกรายการนี้"},
        {"a row changed by another program, deleting",
         [] { ado::raiseChangedByAnother(QStringLiteral("CUSTOMER"), true, QStringLiteral("another user or program deleted it.")); },
         DatabaseStep::Delete, "รายการนี้ถูกแก้ไขหรือลบจากเครื่องอื่นหลังจากที่เปิดขึ้นมาดู ระบบจึงยังไม่ได้ลบรายการนี้"},
        {"a lock held past the wait",
         [] { ado::raiseEngineFailure(engineError(EngineFailure::LockTimeout, QStringLiteral("canceling statement due to lock timeout"))); },
         DatabaseStep::Save, "รายการนี้กำลังถูกบันทึกจากเครื่องอื่นหรือโปรแกรมอื่นในขณะนี้ ระบบจึงยังไม่ได้บันทึกรายการนี้"},
        {"a deadlock given up by the server",
         [] { ado::raiseEngineFailure(engineError(EngineFailure::Conflict, QStringLiteral("deadlock detected"))); },
         DatabaseStep::Save, "รายการนี้กำลังถูกบันทึกจากเครื่องอื่นหรือโปรแกรมอื่นในขณะนี้"},
        {"the connection to the server lost",
         [] { ado::raiseEngineFailure(engineError(EngineFailure::ConnectionLost, QStringLiteral("terminating connection due to administrator command"))); },
         DatabaseStep::Save, "ติดต่อเครื่องแม่ข่ายฐานข้อมูลไม่ได้ ระบบจึงยังไม่ได้บันทึกรายการนี้"},
        {"the connection lost while reading",
         [] { ado::raiseEngineFailure(engineError(EngineFailure::ConnectionLost, QStringLiteral("server closed the connection unexpectedly"))); },
         DatabaseStep::Read, "ติดต่อเครื่องแม่ข่ายฐานข้อมูลไม่ได้ ระบบจึงอ่านข้อมูลไม่ได้"},
        {"the connection lost inside a save's transaction",
         [] { ado::raiseEngineFailure(engineError(EngineFailure::TransactionLost, QStringLiteral("server closed the connection unexpectedly"))); },
         DatabaseStep::Save, "การเชื่อมต่อกับเครื่องแม่ข่ายฐานข้อมูลขาดไประหว่างบันทึก รายการนี้จึงยังไม่ได้บันทึก ข้อมูลที่พิมพ์ไว้ยังอยู่บนหน้าจอ"},
        {"the connection lost inside a delete's transaction",
         [] { ado::raiseEngineFailure(engineError(EngineFailure::TransactionLost, QStringLiteral("server closed the connection unexpectedly"))); },
         DatabaseStep::Delete, "การเชื่อมต่อกับเครื่องแม่ข่ายฐานข้อมูลขาดไประหว่างลบ รายการนี้จึงยังไม่ได้ลบ"},
        // Named as every other failure to open names it.
        {"the role's password refused", [] { openFailure(kRefusedTwice); }, DatabaseStep::Read,
         "เครื่องแม่ข่ายฐานข้อมูลไม่รับรหัสผ่านของเครื่องนี้ จึงเปิดฐานข้อมูล office บนเครื่องแม่ข่าย vm ไม่ได้ "
         "กรุณาให้ผู้ดูแลระบบตั้งรหัสผ่านฐานข้อมูลของเครื่องนี้ใหม่"},
        {"a server database that does not exist", [] { openFailure(QStringLiteral("FATAL:  database \"office\" does not exist")); },
         DatabaseStep::Read, "เปิดฐานข้อมูล office บนเครื่องแม่ข่าย vm ไม่ได้"},
        {"a server that takes no connection", [] { openFailure(kConnectionRefused); }, DatabaseStep::Read,
         "เปิดฐานข้อมูล office บนเครื่องแม่ข่าย vm ไม่ได้ กรุณาตรวจสอบว่าเครื่องแม่ข่ายเปิดอยู่"},
        {"a certificate of another authority", [] { openFailure(kOtherAuthority); }, DatabaseStep::Read,
         "เครื่องนี้ไม่ยอมรับใบรับรอง (certificate) ของเครื่องแม่ข่ายฐานข้อมูล จึงเปิดฐานข้อมูล office บนเครื่องแม่ข่าย vm ไม่ได้"},
        {"a certificate for another name", [] { openFailure(kOtherName); }, DatabaseStep::Read,
         "เครื่องนี้ไม่ยอมรับใบรับรอง (certificate) ของเครื่องแม่ข่ายฐานข้อมูล จึงเปิดฐานข้อมูล office บนเครื่องแม่ข่าย vm ไม่ได้"},
        {"no root certificate on this machine", [] { openFailure(kNoRootFile); }, DatabaseStep::Read,
         "เครื่องนี้อ่านใบรับรองหลัก (root certificate) ที่ใช้ตรวจสอบเครื่องแม่ข่ายฐานข้อมูลไม่ได้ จึงเปิดฐานข้อมูล office บนเครื่องแม่ข่าย vm ไม่ได้"},
        {"a server without TLS", [] { openFailure(kNoTls); }, DatabaseStep::Read,
         "เครื่องแม่ข่ายฐานข้อมูลไม่รับการเชื่อมต่อแบบเข้ารหัส (TLS) ซึ่งเครื่องนี้ต้องใช้ จึงเปิดฐานข้อมูล office บนเครื่องแม่ข่าย vm ไม่ได้"},
        // What the database lacks, and nothing else.
        {"a server database that holds no company",
         [] {
             // The first pair is the database and its server, and each entry after it is a table
             // with its missing columns. An empty column list means that the table itself is
             // missing, so both tables are named here and no column is.
             ado::raiseNotProgramDatabase({QStringLiteral("postgres"), QStringLiteral("vm")},
                                          {{QStringLiteral("Company"), {}}, {QStringLiteral("LOGIN"), {}}});
         },
         DatabaseStep::Read,
         "ฐานข้อมูล postgres บนเครื่องแม่ข่าย vm ไม่ใช่ฐานข้อมูลของบริษัท ไม่มีตาราง Company และ LOGIN "
         "โปรแกรมจึงไม่ได้เปิดฐานข้อมูลนี้ และไม่ได้เปลี่ยนแปลงสิ่งใดในฐานข้อมูลนี้"},
        {"a database file without the users' table",
         [] {
             // No server is given, so the sentence speaks of a database file and names it by its
             // path, where the case before names a database on a server.
             ado::raiseNotProgramDatabase({QStringLiteral("/home/somchai/Kestrova.db"), QString()},
                                          {{QStringLiteral("LOGIN"), {}}});
         },
         DatabaseStep::Read,
         "ไฟล์ฐานข้อมูล /home/somchai/Kestrova.db ไม่ใช่ฐานข้อมูลของบริษัท ไม่มีตาราง LOGIN โปรแกรมจึงไม่ได้เปิด"},
        {"tables that look like a company's",
         [] {
             // Company lacks eight columns, and the sentence names the first six in the order
             // given and counts the rest: 8 - 6 = 2, "และอีก 2 คอลัมน์". LOGIN lacks one, which is
             // named with no count after it. Both tables exist here, so the sentence speaks of
             // missing columns and not of missing tables.
             ado::raiseNotProgramDatabase(
                 {QStringLiteral("office"), QStringLiteral("vm")},
                 {{QStringLiteral("Company"),
                   {QStringLiteral("COMPANY_ID"), QStringLiteral("COMPANY_NAME"), QStringLiteral("COMPANY_VATID"),
                    QStringLiteral("COMPANY_POSTCODE"), QStringLiteral("COMPANY_PHONE"), QStringLiteral("COMPANY_FAX"),
                    QStringLiteral("BOOKBANK"), QStringLiteral("BOOKBRANCH")}},
                  {QStringLiteral("LOGIN"), {QStringLiteral("Admin")}}});
         },
         DatabaseStep::Read,
         "ฐานข้อมูล office บนเครื่องแม่ข่าย vm ไม่ใช่ฐานข้อมูลของบริษัท ตาราง Company ไม่มีคอลัมน์ COMPANY_ID, "
         "COMPANY_NAME, COMPANY_VATID, COMPANY_POSTCODE, COMPANY_PHONE, COMPANY_FAX และอีก 2 คอลัมน์ "
         "และตาราง LOGIN ไม่มีคอลัมน์ Admin โปรแกรมจึงไม่ได้เปิดฐานข้อมูลนี้"},
        // A database file refused before it was used, named by its path; the
        // system's or the engine's words of it are for the trace.
        {"a database file that is not there",
         [] { ado::raiseDatabaseFileRefusal(ado::FailureMeaning::DatabaseFileMissing, kCompanyFile); },
         DatabaseStep::Read,
         "ไม่พบไฟล์ฐานข้อมูล /home/สมชาย/บริษัท 100%/Kestrova.db กรุณาตรวจสอบว่าไฟล์นี้ยังอยู่ที่เดิม"},
        {"a database file that cannot be read",
         [] {
             ado::raiseDatabaseFileRefusal(ado::FailureMeaning::DatabaseFileUnreadable, kCompanyFile,
                                           QStringLiteral("Permission denied"));
         },
         DatabaseStep::Read,
         "เปิดไฟล์ฐานข้อมูล /home/สมชาย/บริษัท 100%/Kestrova.db ไม่ได้ กรุณาตรวจสอบว่าผู้ใช้เครื่องนี้มีสิทธิ์อ่านและเขียนไฟล์นี้"},
        {"an empty database file",
         [] { ado::raiseDatabaseFileRefusal(ado::FailureMeaning::DatabaseFileEmpty, kCompanyFile); },
         DatabaseStep::Read,
         "ไฟล์ฐานข้อมูล /home/สมชาย/บริษัท 100%/Kestrova.db เป็นไฟล์ว่าง ไม่มีข้อมูลของบริษัทอยู่เลย "
         "โปรแกรมจึงไม่ได้เปิดใช้ไฟล์นี้ และไม่ได้เขียนสิ่งใดลงในไฟล์นี้ กรุณานำฐานข้อมูลของบริษัทจากไฟล์สำรอง"},
        {"a database file of the old Jet format",
         [] { ado::raiseDatabaseFileRefusal(ado::FailureMeaning::DatabaseFileOldFormat, kCompanyFile); },
         DatabaseStep::Read,
         "ไฟล์ฐานข้อมูล /home/สมชาย/บริษัท 100%/Kestrova.db เป็นฐานข้อมูลรูปแบบเก่า (Jet) ซึ่งโปรแกรมนี้เปิดไม่ได้"},
        {"a file that is no database",
         [] { ado::raiseDatabaseFileRefusal(ado::FailureMeaning::NotADatabaseFile, kCompanyFile); },
         DatabaseStep::Read,
         "ไฟล์ /home/สมชาย/บริษัท 100%/Kestrova.db ไม่ใช่ฐานข้อมูลที่โปรแกรมนี้เปิดได้ โปรแกรมจึงไม่ได้เปิดใช้ไฟล์นี้"},
        {"a damaged database file",
         [] {
             // The engine's report runs over two lines and belongs to the technical text. The
             // sentence instead repeats the path with -wal and -shm added and warns against
             // deleting the -wal file: in SQLite that log can hold committed rows which have not
             // yet reached the main file.
             ado::raiseDatabaseFileRefusal(ado::FailureMeaning::DatabaseFileDamaged, kCompanyFile,
                                           QStringLiteral("*** in database main ***\nPage 15: btreeInitPage() "
                                                          "returns error code 11"));
         },
         DatabaseStep::Read,
         "ไฟล์ฐานข้อมูล /home/สมชาย/บริษัท 100%/Kestrova.db เสียหาย ข้อมูลบางส่วนในไฟล์ไม่ครบหรือถูกเขียนทับ "
         "โปรแกรมจึงไม่ได้เปิดใช้ไฟล์นี้ และไม่ได้เขียนสิ่งใดลงในไฟล์นี้หรือไฟล์ที่อยู่ข้างกัน "
         "กรุณาเก็บไฟล์นี้พร้อมไฟล์ /home/สมชาย/บริษัท 100%/Kestrova.db-wal และ /home/สมชาย/บริษัท 100%/Kestrova.db-shm "
         "ที่อยู่ข้างกัน (ถ้ามี) ไว้ตามเดิม อย่าลบไฟล์ /home/สมชาย/บริษัท 100%/Kestrova.db-wal "},
        {"a log that cannot be read in a read-only folder",
         [] { ado::raiseDatabaseFileRefusal(ado::FailureMeaning::DatabaseLogUnreadableHere, kCompanyFile); },
         DatabaseStep::Read,
         "อ่านไฟล์ฐานข้อมูล /home/สมชาย/บริษัท 100%/Kestrova.db ให้ครบทุกรายการในโฟลเดอร์นี้ไม่ได้ "
         "รายการล่าสุดยังอยู่ในไฟล์ /home/สมชาย/บริษัท 100%/Kestrova.db-wal ที่อยู่ข้างกัน"},
        {"no copy to check a file with its log",
         [] {
             // The detail given here is the path of the log beside the file, while the beginning
             // of the sentence names the database file itself.
             ado::raiseDatabaseFileRefusal(ado::FailureMeaning::DatabaseFileNotCopied, kCompanyFile,
                                           QStringLiteral("/home/สมชาย/บริษัท 100%/Kestrova.db-wal"));
         },
         DatabaseStep::Read,
         "ตรวจไฟล์ฐานข้อมูล /home/สมชาย/บริษัท 100%/Kestrova.db ก่อนเปิดใช้ไม่ได้"},
        // A write refused by a database this user may not write: the file
        // and its folder whose rights to ask for.
        {"a save refused by a read-only database file",
         [] {
             // Built in two steps because engineError fills in a column as the subject, and this
             // sentence needs the file.
             ado::EngineError e = engineError(EngineFailure::ReadOnly, QStringLiteral("attempt to write a readonly database"));
             // From this path the sentence takes both names it asks rights for: the file itself,
             // and its folder "/home/สมชาย/บริษัท 100%", which is the path without "/Kestrova.db".
             // The folder matters because SQLite creates its journal or log files beside the
             // database.
             e.subject = kCompanyFile;
             ado::raiseEngineFailure(e);
         },
         DatabaseStep::Save,
         "ไฟล์ฐานข้อมูล /home/สมชาย/บริษัท 100%/Kestrova.db เปิดได้เฉพาะอ่าน เพราะผู้ใช้เครื่องนี้ไม่มีสิทธิ์เขียนไฟล์นี้ "
         "หรือโฟลเดอร์ /home/สมชาย/บริษัท 100% ที่เก็บไฟล์นี้ ระบบจึงยังไม่ได้บันทึกรายการนี้ ข้อมูลที่พิมพ์ไว้ยังอยู่บนหน้าจอ "
         "ดูรายการได้ แต่บันทึก แก้ไข หรือลบรายการไม่ได้ กรุณาขอให้ผู้ดูแลระบบให้สิทธิ์เขียนไฟล์ "
         "/home/สมชาย/บริษัท 100%/Kestrova.db และโฟลเดอร์ /home/สมชาย/บริษัท 100% แล้วเปิดโปรแกรมอีกครั้ง"},
        {"a delete refused by a read-only server database",
         [] {
             ado::EngineError e = engineError(EngineFailure::ReadOnly, QStringLiteral("read-only transaction"));
             // The column name from engineError must go, or there would be a subject to name.
             // Without one the sentence speaks of the company's database as a whole and asks for
             // rights to that, with no file or folder in it.
             e.subject.clear();
             ado::raiseEngineFailure(e);
         },
         DatabaseStep::Delete,
         "ฐานข้อมูลของบริษัทเปิดได้เฉพาะอ่าน เพราะผู้ใช้นี้ไม่มีสิทธิ์เขียนฐานข้อมูล ระบบจึงยังไม่ได้ลบรายการนี้ "
         "ดูรายการได้ แต่บันทึก แก้ไข หรือลบรายการไม่ได้ กรุณาขอให้ผู้ดูแลระบบให้สิทธิ์เขียนฐานข้อมูลนี้"},
        {"more than one statement: the caller's own message",
         [] { ado::raiseSeveralStatements(QStringLiteral("CREATE TABLE T (X LONG); DROP TABLE LOGIN")); },
         DatabaseStep::Save, nullptr},
        {"a duplicate key: the window's own message",
         [] { ado::raiseEngineFailure(engineError(EngineFailure::UniqueViolation, QStringLiteral("duplicate key"))); },
         DatabaseStep::Save, nullptr},
        {"an empty required field: the provider's text",
         [] { ado::raiseEngineFailure(engineError(EngineFailure::NotNull, QStringLiteral("null value"))); },
         DatabaseStep::Save, nullptr},
        {"a run-time error of the window", [] { vb::Raise(13, QStringLiteral("Type mismatch")); }, DatabaseStep::Save,
         nullptr},
    };
    for (const Case& c : cases) {
        // Adds the name of the case to each failure reported in this round, as the checks below
        // are the same lines for every row.
        SCOPED_TRACE(c.what);
        const vb::Error e = raised(c.raise);
        const QString text = DatabaseFailureText(e, c.step);
        // A failure without a sentence must give an empty text, which tells a caller to use its
        // own message, and DatabaseFailureShown then falls back to the description unchanged. The
        // trace is not looked at for these cases.
        if (!c.starts) {
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
            EXPECT_EQ(DatabaseFailureShown(e, c.step), e.description());
            continue;
        }
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.starts))) << text.toStdString();
        // The technical text is not shown: the trace has it.
        QStringList traced;
        // Set after the first call to DatabaseFailureText, so that the lines counted are those
        // written by DatabaseFailureShown. The listener holds a reference to a list that lives for
        // one round of the loop.
        SetTraceListener([&](qint16, const QString& line) { traced << line; });
        EXPECT_EQ(DatabaseFailureShown(e, c.step), text);
        // Taken off before the list it writes to goes out of scope, and before the ASSERT below,
        // which would leave the test with the listener still set.
        SetTraceListener({});
        // Gives the next checks their meaning: a QString contains the empty string, so with an
        // empty description the search in the trace would succeed whatever the line said.
        EXPECT_FALSE(e.description().isEmpty());
        EXPECT_FALSE(text.contains(e.description()));
        // One failure shown is one line in the trace. This has to be an ASSERT because first() may
        // not be called on an empty list; when it fails, the cases after this one do not run.
        ASSERT_EQ(traced.size(), 1);
        EXPECT_TRUE(traced.first().contains(e.description())) << traced.first().toStdString();
    }
}

TEST(DatabaseFailureText, ARefusedPasswordIsInTheTechnicalTextOnce)
{
    // The message holds the refusal twice, for the TLS attempt and for the plain one, and the
    // description must come out with one of them. A count of 2 would mean that the repeated line
    // was passed on as it came.
    const vb::Error e = raised([] { openFailure(kRefusedTwice); });
    // A refused password carries the provider's general failure number, so code that looks at the
    // number alone cannot tell this cause.
    EXPECT_EQ(e.number(), ado::AdoErr::ProviderFailure);
    EXPECT_EQ(e.description().count(QStringLiteral("password authentication failed")), 1) << e.description().toStdString();
    EXPECT_TRUE(e.description().contains(QStringLiteral("office")));
}
