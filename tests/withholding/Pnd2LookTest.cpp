// How the PND2 and PND2K return windows look on each of their three tabs,
// with a new return of every individual payee, on a 1366 x 768 screen.

#include "CertificateTestSupport.h"

#include "PictureCheck.h"

#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"

namespace {

// Opens a new return, adds its payee lines once and then checks the same window tab by tab, so all
// three pictures show one state.
struct Pnd2Look : certtest::CertificateFixture {
    // `options`: the picture box the media options stand in over their frame.
    void check(LineEntryReturnEditor& w, const QString& name, const QString& options)
    {
        certtest::click(w, QStringLiteral("Add"));
        // The payee entry has to be chosen before CmdAdd, which acts on the current choice.
        w.CboEmployee.setListIndex(0);
        w.CmdAdd.Click();
        using picturecheck::Allowed;
        const QString sliver = QStringLiteral("the line grid's sliver and key columns keep their declared widths");
        const std::vector<picturecheck::Exception> pictures = {
            {options, Allowed::Overlaps, QStringLiteral("the media options are laid over their frame")}};
        const std::vector<picturecheck::Exception> grid = {{QStringLiteral("SSTab1"), Allowed::Clips, sliver},
                                                           {QStringLiteral("Frame1"), Allowed::Clips, sliver},
                                                           {QStringLiteral("MSHFlexGrid1"), Allowed::Clips, sliver}};
        const std::vector<picturecheck::Exception> none;
        // Runs parallel to `tabs` and to the tab indexes: the media options are excused on tab 0,
        // the grid's clipping on tab 1 and nothing on tab 2. A new tab needs an entry in both
        // arrays and a higher loop bound.
        const std::vector<picturecheck::Exception>* exceptions[] = {&pictures, &grid, &none};
        const char* tabs[] = {"header", "lines", "totals"};
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(tabs[tab]);
            w.SSTab1.setTab(tab);
            // The picture is named after the window and the tab, such as "pnd2-header", so the
            // names must differ between callers.
            picturecheck::CheckPicture(w, name + QLatin1Char('-') + QString::fromLatin1(tabs[tab]), *exceptions[tab]);
            // The same exceptions apply to the second check; its faults are joined into the
            // failure message, one a line.
            const QStringList faults = picturecheck::ScreenFaults(w, *exceptions[tab]);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
};

}  // namespace

TEST_F(Pnd2Look, EachTabOfANewPnd2ReturnPassesThePictureCheck)
{
    check(shownWindow<frmPND2>(), QStringLiteral("pnd2"), QStringLiteral("Picture2"));
}

// The media options stand in Picture1 here and in Picture2 on PND2, so the excused control has to
// be given by the caller.
TEST_F(Pnd2Look, EachTabOfANewPnd2kReturnPassesThePictureCheck)
{
    check(shownWindow<frmPND2K>(), QStringLiteral("pnd2k"), QStringLiteral("Picture1"));
}

// An in-cell editor open over its cell: the bank account's box on PND2
// (its column in sight without scrolling), the rate's on PND2K.
TEST_F(Pnd2Look, AnOpenCellEditorStandsOverItsCell)
{
    const struct {
        const char* picture;
        bool annual;
        int column;
        const char* editor;
    } cases[] = {{"pnd2-editor", false, pnd2lines::ColBank, "TextBank"},
                 {"pnd2k-editor", true, pnd2lines::KColRate, "TextRate"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        forget();
        // The two windows are different classes, so one branch is cast to their common base to
        // give the conditional a single type. The result is a reference to the window itself, not
        // a copy.
        LineEntryReturnEditor& w =
            c.annual ? static_cast<LineEntryReturnEditor&>(shownWindow<frmPND2K>()) : shownWindow<frmPND2>();
        certtest::click(w, QStringLiteral("Add"));
        w.CboEmployee.setListIndex(0);
        w.CmdAdd.Click();
        w.SSTab1.setTab(1);
        // Row and column must be set before the click, because the click opens the editor for the
        // current cell.
        w.MSHFlexGrid1.setRow(1);
        w.MSHFlexGrid1.setCol(c.column);
        w.MSHFlexGrid1.Click();
        forms::Control& editor = w.cellEditor(QString::fromLatin1(c.editor));
        // Stops here if no editor opened, since the checks below would otherwise judge a picture
        // without one.
        ASSERT_TRUE(editor.Visible());
        EXPECT_TRUE(picturecheck::InSight(editor));
        // To the clipping excused on the lines tab this adds the open editor, which has to overlap
        // the grid to stand over its cell. Only the editor named in the case is excused.
        const std::vector<picturecheck::Exception> grid = {
            {QStringLiteral("SSTab1"), picturecheck::Allowed::Clips, QStringLiteral("the grid's sliver column")},
            {QStringLiteral("Frame1"), picturecheck::Allowed::Clips, QStringLiteral("the grid's sliver column")},
            {QStringLiteral("MSHFlexGrid1"), picturecheck::Allowed::Clips, QStringLiteral("the grid's sliver column")},
            {QString::fromLatin1(c.editor), picturecheck::Allowed::Overlaps, QStringLiteral("an editor lies over the grid")}};
        picturecheck::CheckPicture(w, QString::fromLatin1(c.picture), grid);
    }
}
