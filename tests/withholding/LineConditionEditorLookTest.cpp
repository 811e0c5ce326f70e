// The condition editor of the returns with typed lines (PND1, PND1K, PND2,
// PND2K): the drop-down laid over a line's condition cell shows each
// condition whole beside its arrow, and the window passes the picture
// check with it open.

#include "LineEntryWindowsTestSupport.h"
#include "PictureCheck.h"
#include "ShownTextRoom.h"

#include "platform/forms/ComboBox.h"
#include "platform/forms/QtBridge.h"

#include <QComboBox>

using namespace pnd1test;

namespace {

struct LineConditionEditorLook : LineEntryWindowsFixture {
    // A new return with a line, its condition cell clicked: each condition
    // fits the editor's text part, and the window passes the picture check.
    void check(LineEntryReturnEditor& w, const QString& name)
    {
        using picturecheck::Allowed;
        const QString sliver = QStringLiteral("the line grid's sliver column keeps its declared width");
        const std::vector<picturecheck::Exception> exceptions = {
            {QStringLiteral("SSTab1"), Allowed::Clips, sliver},
            {QStringLiteral("Frame1"), Allowed::Clips, sliver},
            {QStringLiteral("MSHFlexGrid1"), Allowed::Clips, sliver},
            {QStringLiteral("CboCase"), Allowed::Overlaps, QStringLiteral("the editor lies over the cell it edits")},
        };
        addReturnOf(w);
        w.SSTab1.setTab(1);
        openCell(w, 1, w.lines().data().conditionColumn);
        auto* editor = dynamic_cast<forms::ComboBox*>(w.control(QStringLiteral("CboCase")));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->Visible());
        auto* list = qobject_cast<QComboBox*>(forms::qtWidget(*editor));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 3);
        for (int entry = 0; entry < list->count(); ++entry) {
            SCOPED_TRACE(list->itemText(entry).toStdString());
            EXPECT_LE(shownroom::comboTextOverflow(*list, list->itemText(entry)), 0) << "the condition is cut";
        }
        picturecheck::CheckPicture(w, name + QStringLiteral("-condition-editor"), exceptions);
    }
};

}  // namespace

TEST_F(LineConditionEditorLook, Pnd1)
{
    check(shownWindow<frmPND1>(), QStringLiteral("pnd1"));
}

TEST_F(LineConditionEditorLook, Pnd1k)
{
    check(shownWindow<frmPND1K>(), QStringLiteral("pnd1k"));
}

TEST_F(LineConditionEditorLook, Pnd2)
{
    check(shownWindow<frmPND2>(), QStringLiteral("pnd2"));
}

TEST_F(LineConditionEditorLook, Pnd2k)
{
    check(shownWindow<frmPND2K>(), QStringLiteral("pnd2k"));
}
