/*
 * Saves pairs of texts for the connect and statement deadlines in the settings store, reads both
 * back through one call, and checks that usable texts become seconds while the others give 15 and
 * 30.
 */
#include "platform/ado/ServerWait.h"
#include "platform/os/Settings.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using std::chrono::seconds;

// The user's settings store changes the deadlines; a value that is no
// whole number of seconds in range keeps the default.
TEST(ServerDeadlines, TheSettingsStoreChangesThemWithinRange)
{
    // Comes before the first settings call, so that a store placed through QStandardPaths lies in
    // Qt's test folders.
    QStandardPaths::setTestModeEnabled(true);
    const QString app = QStringLiteral("Kestrova");
    const QString section = QStringLiteral("data");
    const QString connect = QStringLiteral("serverconnecttimeout");
    const QString statement = QStringLiteral("servercommandtimeout");
    // Both ends show here: 3600 is taken and 3601 is not, and 0 falls back to 15. Blanks around a
    // number do no harm.
    const struct {
        const char* connectText;
        const char* statementText;
        seconds connect;
        seconds statement;
    } cases[] = {
        {nullptr, nullptr, seconds(15), seconds(30)},
        {"7", "45", seconds(7), seconds(45)},
        {" 20 ", "3600", seconds(20), seconds(3600)},
        {"0", "3601", seconds(15), seconds(30)},
        {"abc", "-5", seconds(15), seconds(30)},
        {"2.5", "", seconds(15), seconds(30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connectText ? c.connectText : "none");
        // The first case saves nothing, so a value left by an earlier run would otherwise be read
        // as its default.
        os::DeleteSetting(app, section, connect);
        os::DeleteSetting(app, section, statement);
        if (c.connectText)
            os::SaveSetting(app, section, connect, QString::fromUtf8(c.connectText));
        if (c.statementText)
            os::SaveSetting(app, section, statement, QString::fromUtf8(c.statementText));
        const ado::ServerDeadlines read = ado::serverDeadlinesInSettings();
        EXPECT_EQ(read.connect, c.connect);
        EXPECT_EQ(read.statement, c.statement);
    }
    os::DeleteSetting(app, section, connect);
    os::DeleteSetting(app, section, statement);
}

}  // namespace
