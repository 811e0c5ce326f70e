#pragma once

// A box emptied as a user empties it, in a shown window with real focus:
// its whole text selected with Ctrl+A, then Backspace, or cut with Ctrl+X;
// and what an emptied surcharge box gives a return window being added.

#include "CertificateTestSupport.h"

#include "core/record/DataEntryForm.h"
#include "core/record/clsCtlRecord.h"
#include "core/recordmode/RecordMode.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/MsgBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace emptiedbox {

enum class Emptying { Backspace, Cut };
inline constexpr std::array<Emptying, 2> kEmptyings = {Emptying::Backspace, Emptying::Cut};

inline const char* name(Emptying how)
{
    return how == Emptying::Backspace ? "select-all and Backspace" : "select-all and Ctrl+X";
}

// The box takes the focus and its whole text is selected with Ctrl+A.
inline QLineEdit* selectAll(forms::TextBox& box)
{
    auto* edit = qobject_cast<QLineEdit*>(forms::qtWidget(box));
    if (!edit)
        return nullptr;
    box.SetFocus();
    QApplication::processEvents();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    return edit->hasFocus() ? edit : nullptr;
}

// The box emptied `how`.
inline void empty(forms::TextBox& box, Emptying how)
{
    QLineEdit* edit = selectAll(box);
    ASSERT_TRUE(edit) << "the box takes the focus";
    if (how == Emptying::Backspace)
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QApplication::processEvents();
}

// `keys` typed over the box's whole text.
inline void typeOver(forms::TextBox& box, const QString& keys)
{
    QLineEdit* edit = selectAll(box);
    ASSERT_TRUE(edit) << "the box takes the focus";
    QTest::keyClicks(edit, keys);
    QApplication::processEvents();
}

// In window `w` being added, whose tax is `taxAlone`: 150 typed into the
// surcharge box gives the grand total box the tax and 150; the box emptied
// `how` gives it the tax alone at once, without a word; Save still asks
// for the surcharge (its message's code into `savedCode`, as the fixture's
// expectMessage was told: 11029), the window adding and the grand total as
// it was.
inline void checkEmptiedSurcharge(DataEntryForm& w, forms::TextBox& surcharge, forms::TextBox& grandTotal,
                                  const QString& taxAlone, const QString& taxAnd150, Emptying how,
                                  const vb::ScriptedMsgBox& msgs, const QString& savedCode)
{
    typeOver(surcharge, QStringLiteral("150"));
    ASSERT_EQ(grandTotal.Text(), taxAnd150);

    empty(surcharge, how);
    EXPECT_EQ(surcharge.Text(), QString());
    EXPECT_EQ(grandTotal.Text(), taxAlone) << "the tax alone, at once";
    EXPECT_TRUE(msgs.shown().empty());

    certtest::click(w, QStringLiteral("Save"));
    EXPECT_EQ(savedCode, QStringLiteral("11029")) << "Save still asks for the surcharge";
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(grandTotal.Text(), taxAlone);
}

}  // namespace emptiedbox
