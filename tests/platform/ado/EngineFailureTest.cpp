/*
 * Passes EngineError values through raiseEngineFailure and checks the vb::Error that comes out:
 * its number, its description and the answer IsKeyViolation gives for it. failure() builds the
 * input, raised() turns the throw into a value that can be compared, and one loop runs a table of
 * cases through both. No database is opened; message, subject and statement are given as plain
 * texts.
 */
#include "platform/ado/ProviderError.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

// subject and statement may be left out, so a case gives just the parts it needs: "lock timeout"
// has a message alone, "unique" adds a subject, and "syntax" adds a statement but no subject.
EngineError failure(EngineFailure kind, const QString& message, const QString& subject = {},
                    const QString& statement = {})
{
    return EngineError{kind, message, subject, statement};
}

// Returns a copy of the thrown error. If nothing was thrown the result has an empty description,
// which cannot contain a case's non-empty shown text, so a missing throw fails the test.
vb::Error raised(const EngineError& error)
{
    try {
        raiseEngineFailure(error);
    } catch (const vb::Error& e) {
        return e;
    }
    return vb::Error(0, QString());
}

}  // namespace

// Every engine sorts its failures into these kinds; the windows see only
// the provider's numbers and messages, the same whichever engine failed.
TEST(EngineFailure, EachKindRaisesTheProvidersNumberAndMessage)
{
    struct Case {
        const char* name;
        EngineError error;
        int number;
        // Checked apart from number because the number does not tell: "unique" and "not null" both
        // raise ProviderFailure, yet the first alone is a key violation.
        bool keyViolation;
        QString shown;  // a part of the description
    };
    const QString statement = QStringLiteral("SELECT Nope FROM Customer");
    // In the unique, not null, check and read-only cases the expected text quotes the subject. The
    // unknown table case expects the engine's message followed by the statement in parentheses.
    const Case cases[] = {
        {"unique", failure(EngineFailure::UniqueViolation, QStringLiteral("duplicate key"), QStringLiteral("Customer.CustId")),
         AdoErr::ProviderFailure, true, QStringLiteral("key Customer.CustId, whose values must be unique.")},
        {"not null", failure(EngineFailure::NotNull, QStringLiteral("null value"), QStringLiteral("Customer.CustName")),
         AdoErr::ProviderFailure, false, QStringLiteral("the field Customer.CustName cannot be empty.")},
        {"check", failure(EngineFailure::Check, QStringLiteral("check"), QStringLiteral("rate_positive")),
         AdoErr::ProviderFailure, false, QStringLiteral("a value breaks the rule rate_positive.")},
        {"other constraint", failure(EngineFailure::OtherConstraint, QStringLiteral("FOREIGN KEY constraint failed")),
         AdoErr::ProviderFailure, false, QStringLiteral("The change was not written: FOREIGN KEY constraint failed")},
        {"lock timeout", failure(EngineFailure::LockTimeout, QStringLiteral("canceling statement due to lock timeout")),
         AdoErr::Locked, false, QStringLiteral("Wait a moment and try again.")},
        {"conflict", failure(EngineFailure::Conflict, QStringLiteral("deadlock detected")), AdoErr::ProviderFailure,
         false, QStringLiteral("Read the records again")},
        {"read-only", failure(EngineFailure::ReadOnly, QStringLiteral("readonly"), QStringLiteral("/data/co.db")),
         AdoErr::ProviderFailure, false, QStringLiteral("The database file /data/co.db is read-only")},
        {"unknown table", failure(EngineFailure::UnknownTable, QStringLiteral("no such table: Nope"), {}, statement),
         AdoErr::UnknownTable, false, QStringLiteral("no such table: Nope (statement: SELECT Nope FROM Customer)")},
        {"unknown column", failure(EngineFailure::UnknownColumn, QStringLiteral("no such column: Nope"), {}, statement),
         AdoErr::UnknownColumn, false, QStringLiteral("no such column: Nope (statement: ")},
        {"syntax", failure(EngineFailure::Syntax, QStringLiteral("near \"FRM\": syntax error"), {}, statement),
         AdoErr::SyntaxError, false, QStringLiteral("syntax error (statement: ")},
        {"other", failure(EngineFailure::Other, QStringLiteral("disk I/O error")), AdoErr::ProviderFailure, false,
         QStringLiteral("disk I/O error")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vb::Error e = raised(c.error);
        EXPECT_EQ(e.number(), c.number);
        EXPECT_EQ(IsKeyViolation(e), c.keyViolation);
        EXPECT_TRUE(e.description().contains(c.shown)) << e.description().toStdString();
    }
}
