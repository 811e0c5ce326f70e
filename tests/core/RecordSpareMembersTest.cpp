// Members of the controller that no window calls yet, each doing its one
// thing: the binding without records, the toolbar switches, the save
// without the toolbar, and a move to a numbered record.

#include "RecordTestSupport.h"

using namespace recordtest;

namespace {

struct RecordSpareMembers : RecordFixture {};

const QString kBrowse = QStringLiteral("1 2 3 5 6 8 10 11 14 15");

}  // namespace

TEST_F(RecordSpareMembers, InitForQuerySetsTheCaptionAndOpensNoRecords)
{
    open(threeRecords());
    auto& w = forms::New<frmRecordTest>();
    clsCtlRecord ctl;
    ctl.InitForQuery(w);
    EXPECT_EQ(w.Caption(), QStringLiteral("frmRecordTest: ข้อมูลทดสอบ"));
    EXPECT_EQ(ctl.NoCols(), -1);
    EXPECT_EQ(ctl.RecCounter(), QStringLiteral("0/0"));
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(RecordSpareMembers, TheButtonSwitchesSetTheirButtons)
{
    struct Case {
        const char* what;
        std::function<void(clsCtlRecord&)> call;
        const char* buttons;
    };
    const Case cases[] = {
        {"SetAllButtonToolBar, every flag", [](clsCtlRecord& c) {
             c.SetAllButtonToolBar(true, true, true, true, true, true, true, true, true, true, true);
         }, "1 2 3 4 5 6 7 8 10 11 14 15"},
        // Print (6) is none of the eleven: it stays as it was.
        {"SetAllButtonToolBar, no flag", [](clsCtlRecord& c) {
             c.SetAllButtonToolBar(false, false, false, false, false, false, false, false, false, false, false);
         }, "6"},
        {"SetAllButtonToolBar, each flag its button", [](clsCtlRecord& c) {
             c.SetAllButtonToolBar(true, false, true, false, true, false, true, false, true, false, true);
         }, "1 3 5 6 8 11 15"},
        {"BtnWhenAdd", [](clsCtlRecord& c) { c.BtnWhenAdd(); }, "4 7"},
        {"BtnWhenEdit", [](clsCtlRecord& c) { c.BtnWhenEdit(); }, "4 7"},
        {"BtnWhenDelete", [](clsCtlRecord& c) { c.BtnWhenDelete(); }, "4 7"},
        {"BtnWhenSearch", [](clsCtlRecord& c) { c.BtnWhenSearch(); }, "4 7"},
        {"BtnWhenPrint", [](clsCtlRecord& c) { c.BtnWhenPrint(); }, "4 7"},
        {"BtnWhenCancel", [](clsCtlRecord& c) { c.BtnWhenAdd(); c.BtnWhenCancel(); }, "1 2 3 5 6 8 10 11 14 15"},
        {"BtnWhenSave", [](clsCtlRecord& c) { c.BtnWhenAdd(); c.BtnWhenSave(); }, "1 2 3 5 6 8 10 11 14 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(threeRecords());
        frmRecordTest& w = window();
        c.call(*w.PrimaryCLS);
        EXPECT_EQ(enabledButtons(w), QString::fromLatin1(c.buttons));
        // Buttons only: the mode and the boxes are as they were.
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(enabledBoxes(w), QStringLiteral("---------"));
        nextCase();
    }
}

TEST_F(RecordSpareMembers, SaveReallyBrowsesSaveNotReallyWritesUnlessRequiredIsEmpty)
{
    open(threeRecords());
    frmRecordTest& w = window();
    click(w, QStringLiteral("Edit"));
    w.txtFieldData(1).setText(QStringLiteral("Alma"));

    // Not really, with a required box empty: refused with its message.
    w.txtFieldData(1).setText(QString());
    dialogs.modal(QStringLiteral("frmErrorMsg"), [](forms::Form&) {});
    w.PrimaryCLS->Save(false);
    EXPECT_TRUE(storedRows().at(0).startsWith(QStringLiteral("0001|Alice|")));
    EXPECT_TRUE(w.PrimaryCLS->IsEditRec());

    // Not really, filled: written, the mode left to the caller.
    w.txtFieldData(1).setText(QStringLiteral("Alma"));
    w.PrimaryCLS->Save(false);
    EXPECT_TRUE(storedRows().at(0).startsWith(QStringLiteral("0001|Alma|")));
    EXPECT_TRUE(w.PrimaryCLS->IsEditRec());
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));

    // Really: browsing, nothing more written.
    w.PrimaryCLS->Save(true);
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(enabledButtons(w), kBrowse);
    EXPECT_EQ(enabledBoxes(w), QStringLiteral("---------"));
    EXPECT_EQ(storedRows().size(), 3);
}

TEST_F(RecordSpareMembers, MoveToRecordCountsFromTheFirst)
{
    open(threeRecords());
    frmRecordTest& w = window();
    click(w, QStringLiteral("LastRecord"));
    EXPECT_TRUE(w.PrimaryCLS->MoveToRecord(1));
    EXPECT_EQ(codeShown(w), QStringLiteral("0002"));
    EXPECT_TRUE(w.PrimaryCLS->MoveToRecord(0));
    EXPECT_EQ(codeShown(w), QStringLiteral("0001"));
    EXPECT_TRUE(w.PrimaryCLS->MoveToRecord(2));
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("3/3"));
    EXPECT_FALSE(w.PrimaryCLS->IsError());
}
