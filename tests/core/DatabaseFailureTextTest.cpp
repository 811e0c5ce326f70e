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

vb::Error raised(const std::function<void()>& raise)
{
    try {
        raise();
    } catch (const vb::Error& e) {
        return e;
    }
    ADD_FAILURE() << "nothing was raised";
    return vb::Error(0, QString());
}

ado::EngineError engineError(ado::EngineFailure kind, const QString& message)
{
    ado::EngineError e;
    e.kind = kind;
    e.message = message;
    e.subject = QStringLiteral("customer.customer_no");
    return e;
}

// libpq's words for a refused password, once for the TLS attempt and once
// for the plain one that follows it.
const QString kRefusedTwice = QStringLiteral(
    "connection to server at \"localhost\" (::1), port 5432 failed: FATAL:  password authentication failed for user \"office\"\n"
    "connection to server at \"localhost\" (::1), port 5432 failed: FATAL:  password authentication failed for user \"office\"");

}  // namespace

TEST(DatabaseFailureText, EachFailureAUserCanActOnIsToldInThai)
{
    using ado::EngineFailure;
    struct Case {
        const char* what;
        std::function<void()> raise;
        DatabaseStep step;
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
        {"the role's password refused",
         [] { ado::raiseServerOpenFailure(QStringLiteral("office"), kRefusedTwice, true); },
         DatabaseStep::Read, "เครื่องแม่ข่ายฐานข้อมูลไม่รับรหัสผ่านของเครื่องนี้"},
        {"a server database that does not exist",
         [] { ado::raiseServerOpenFailure(QStringLiteral("office"), QStringLiteral("FATAL:  database \"office\" does not exist"), false); },
         DatabaseStep::Read, "เปิดฐานข้อมูล office บนเครื่องแม่ข่ายไม่ได้"},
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
        SCOPED_TRACE(c.what);
        const vb::Error e = raised(c.raise);
        const QString text = DatabaseFailureText(e, c.step);
        if (!c.starts) {
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
            EXPECT_EQ(DatabaseFailureShown(e, c.step), e.description());
            continue;
        }
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.starts))) << text.toStdString();
        // The technical text is not shown: the trace has it.
        QStringList traced;
        SetTraceListener([&](qint16, const QString& line) { traced << line; });
        EXPECT_EQ(DatabaseFailureShown(e, c.step), text);
        SetTraceListener({});
        EXPECT_FALSE(e.description().isEmpty());
        EXPECT_FALSE(text.contains(e.description()));
        ASSERT_EQ(traced.size(), 1);
        EXPECT_TRUE(traced.first().contains(e.description())) << traced.first().toStdString();
    }
}

TEST(DatabaseFailureText, ARefusedPasswordIsInTheTechnicalTextOnce)
{
    const vb::Error e = raised([] { ado::raiseServerOpenFailure(QStringLiteral("office"), kRefusedTwice, true); });
    EXPECT_EQ(e.number(), ado::AdoErr::ProviderFailure);
    EXPECT_EQ(e.description().count(QStringLiteral("password authentication failed")), 1) << e.description().toStdString();
    EXPECT_TRUE(e.description().contains(QStringLiteral("office")));
}
