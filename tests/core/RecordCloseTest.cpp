// Closing a data-entry window while it adds or edits: the window asks
// before the typing is given up, and No keeps it open in its mode.

#include "RecordTestSupport.h"

#include "platform/forms/QtBridge.h"

#include <QWidget>

using namespace recordtest;

namespace {

struct RecordClose : RecordFixture {};

// Compared with the whole prompt, so a change to the window's wording has to be made here as well.
const QString kCloseQuestion = QStringLiteral("ข้อมูลที่แก้ไขยังไม่ได้บันทึก ต้องการปิดหน้าต่างนี้โดยไม่บันทึกหรือไม่");

// The user closes the window by its frame.
void closeByFrame(frmRecordTest& w)
{
    // Goes through Qt's close of the top-level widget, which a window may refuse; forms::Unload in
    // the last test takes the other way out.
    forms::qtWidget(w)->window()->close();
}

}  // namespace

TEST_F(RecordClose, ClosingWhileAddingOrEditingAsksAndNoKeepsTheTyping)
{
    struct Case {
        const char* what;
        const char* action;  // the mode's button; "" browses
        vb::MsgBoxResult answer;
        bool asked;
        bool stillOpen;
    };
    const Case cases[] = {
        {"adding, No: the window stays adding", "Add", vb::vbNo, true, true},
        {"adding, Yes: closed, nothing stored", "Add", vb::vbYes, true, false},
        {"editing, No: the window stays editing", "Edit", vb::vbNo, true, true},
        {"editing, Yes: closed, the record as it was", "Edit", vb::vbYes, true, false},
        {"browsing: closed without a question", "", vb::vbNo, false, false},
        {"typing search criteria: closed without a question", "Search", vb::vbNo, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nextCase();
        open(threeRecords());
        frmRecordTest& w = window();
        w.Show();
        const QString action = QString::fromLatin1(c.action);
        // With no action the window stays as it opened, browsing.
        if (!action.isEmpty())
            click(w, action);
        const RecordMode mode = w.PrimaryCLS->mode();
        // Only a new record needs a key typed; an edited one keeps the key it has.
        if (action == QLatin1String("Add"))
            w.txtFieldData(0).setText(QStringLiteral("0004"));
        w.txtFieldData(1).setText(QStringLiteral("Typed"));
        // Queued before the close, since the question is asked and answered while close() runs.
        msgs.answer(c.answer);
        closeByFrame(w);
        // An ASSERT, so that last() below is not read when no box was shown.
        ASSERT_EQ(msgs.shown().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(msgs.last().prompt, kCloseQuestion);
            EXPECT_EQ(msgs.last().title, QStringLiteral("ยังไม่ได้บันทึกข้อมูล"));
            // The second button, No, is the default: pressing Enter by habit keeps the typing.
            EXPECT_EQ(msgs.last().style, vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2);
        } else {
            // No box used the queued answer, so the script is cleared before the next case.
            msgs.clear();
        }
        EXPECT_EQ(w.IsLoaded(), c.stillOpen);
        if (c.stillOpen) {
            EXPECT_EQ(w.PrimaryCLS->mode(), mode);
            EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("Typed"));
            EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
            // And the typing can still be saved.
            click(w, QStringLiteral("Save"));
            // The bars on both sides make the match a whole stored field, not part of a longer
            // one.
            EXPECT_TRUE(storedRows().join(QLatin1Char('\n')).contains(QStringLiteral("|Typed|")));
        } else {
            // The window is still read by IsLoaded() above; from here on w is not touched again.
            forms::FormRegistry::instance().collect();
            EXPECT_FALSE(storedRows().join(QLatin1Char('\n')).contains(QStringLiteral("Typed")));
        }
    }
}

TEST_F(RecordClose, CodeThatUnloadsTheWindowIsNotAsked)
{
    open(threeRecords());
    frmRecordTest& w = window();
    click(w, QStringLiteral("Edit"));
    // No answer is queued, although the window is in the middle of an edit: unloading from code
    // must close it without a question.
    forms::Unload(w);
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_FALSE(w.IsLoaded());
}
