#pragma once

// The line grid's and line entry's tests: a small window holding the grid,
// the five entry boxes and the three buttons as the document windows do,
// shown and active so that keys and the focus move as for a user.

#include <QString>

#include <ostream>

#include "QStringPrinting.h"
#include "documents/editor/LineEntry.h"
#include "documents/editor/LineGrid.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/MsgBox.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

class frmLinesTest : public forms::Form {
public:
    // The name column's widths: the invoice's unless told.
    explicit frmLinesTest(int wideNameWidth = 3670, int narrowNameWidth = 3430)
        : Form(QStringLiteral("frmLinesTest")), lines(MSHFlexGrid1, wideNameWidth, narrowNameWidth)
    {
        Move(0, 0, 9600, 5400);
        txtFieldListName.Move(1320, 120, 3500, 315);
        txtFieldDescription.Move(1320, 480, 3500, 900);
        txtFieldAmount.Move(6600, 120, 1500, 315);
        txtFieldUOM.Move(6600, 480, 1500, 315);
        txtFieldUnit.Move(6600, 840, 1500, 315);
        CmdEdit.Move(5400, 1260, 975, 375);
        Command1.Move(6420, 1260, 975, 375);
        Command2.Move(7440, 1260, 975, 375);
        MSHFlexGrid1.Move(120, 1800, 9135, 1935);
        lines.setUp();
        Activate = [this] { entry.activate(); };
    }

    forms::TextBox txtFieldListName{*this, QStringLiteral("txtFieldListName")};
    forms::TextBox txtFieldDescription{*this, QStringLiteral("txtFieldDescription")};
    forms::TextBox txtFieldAmount{*this, QStringLiteral("txtFieldAmount")};
    forms::TextBox txtFieldUOM{*this, QStringLiteral("txtFieldUOM")};
    forms::TextBox txtFieldUnit{*this, QStringLiteral("txtFieldUnit")};
    forms::CommandButton CmdEdit{*this, QStringLiteral("CmdEdit")};
    forms::CommandButton Command1{*this, QStringLiteral("Command1")};
    forms::CommandButton Command2{*this, QStringLiteral("Command2")};
    forms::FlexGrid MSHFlexGrid1{*this, QStringLiteral("MSHFlexGrid1")};
    LineGrid lines;
    int linesChanged = 0;
    LineEntry entry{{txtFieldListName, txtFieldDescription, txtFieldAmount, txtFieldUOM, txtFieldUnit, Command1,
                     CmdEdit, Command2},
                    lines,
                    [this] { ++linesChanged; }};
};

namespace linestest {

inline DocumentLine line(const char* no, const char* name, const char* quantity, const char* uom,
                         const char* price, const char* amount, const char* description = "")
{
    return {QString::fromUtf8(no),    QString::fromUtf8(name), QString::fromUtf8(description),
            QString::fromUtf8(quantity), QString::fromUtf8(uom), QString::fromUtf8(price),
            QString::fromUtf8(amount)};
}

// A grid row as "No.|Name|Description|Quantity|UOM|Unit Price|Amount".
inline QString rowText(const forms::FlexGrid& g, int row)
{
    QStringList cells;
    for (int c = 0; c < g.Cols(); ++c)
        cells << g.TextMatrix(row, c);
    return cells.join(QLatin1Char('|'));
}

inline QStringList rowTexts(const forms::FlexGrid& g)
{
    QStringList rows;
    for (int r = 1; r < g.Rows(); ++r)
        rows << rowText(g, r);
    return rows;
}

// The five boxes as "name|description|quantity|unit|unit price".
inline QString boxes(const frmLinesTest& f)
{
    return QStringList{f.txtFieldListName.Text(), f.txtFieldDescription.Text(), f.txtFieldAmount.Text(),
                       f.txtFieldUOM.Text(), f.txtFieldUnit.Text()}
        .join(QLatin1Char('|'));
}

// The buttons as a user sees them: "edit" shown or "-", then Command1 and
// Command2 enabled ("+") or not ("-"): "- + -".
inline QString buttons(const frmLinesTest& f)
{
    return QStringLiteral("%1 %2 %3")
        .arg(f.CmdEdit.Visible() ? QStringLiteral("edit") : QStringLiteral("-"),
             f.Command1.Enabled() ? QStringLiteral("+") : QStringLiteral("-"),
             f.Command2.Enabled() ? QStringLiteral("+") : QStringLiteral("-"));
}

struct LinesFixture : ::testing::Test {
    frmLinesTest& open(int wideNameWidth = 3670, int narrowNameWidth = 3430)
    {
        frmLinesTest& f = forms::New<frmLinesTest>(wideNameWidth, narrowNameWidth);
        f.Show();
        QApplication::setActiveWindow(forms::qtWidget(f)->window());
        QApplication::processEvents();
        // The focus where a user leaves it after a click on the grid (the
        // first box's focus from the activation counts for no control).
        f.MSHFlexGrid1.SetFocus();
        return f;
    }

    void TearDown() override { forms::FormRegistry::instance().clear(); }

    // Texts set by code, as a paste or the window would: no key is pressed.
    static void fillBoxes(frmLinesTest& f, const char* name, const char* quantity, const char* uom,
                          const char* price, const char* description = "")
    {
        f.txtFieldListName.setText(QString::fromUtf8(name));
        f.txtFieldDescription.setText(QString::fromUtf8(description));
        f.txtFieldAmount.setText(QString::fromUtf8(quantity));
        f.txtFieldUOM.setText(QString::fromUtf8(uom));
        f.txtFieldUnit.setText(QString::fromUtf8(price));
    }

    // The box emptied, then the text typed key by key (the filters apply).
    static void retype(forms::TextBox& box, const QString& text)
    {
        box.setText(QString());
        QTest::keyClicks(forms::qtWidget(box), text);
    }

    // A click as the user makes it: only on a shown, enabled button.
    static void press(forms::CommandButton& b)
    {
        ASSERT_TRUE(b.Visible()) << b.Name().toStdString() << " is hidden";
        ASSERT_TRUE(b.Enabled()) << b.Name().toStdString() << " is disabled";
        static_cast<QPushButton*>(forms::qtWidget(b))->click();
    }

    // A click on a cell of the row: it becomes current, then Click runs.
    static void clickRow(frmLinesTest& f, int row)
    {
        f.MSHFlexGrid1.setRow(row);
        f.MSHFlexGrid1.setCol(LineGrid::ColName);
        f.MSHFlexGrid1.Click();
    }

    // Adds a complete line through the boxes and Command1.
    static void addLine(frmLinesTest& f, const char* name, const char* quantity, const char* uom,
                        const char* price, const char* description = "")
    {
        fillBoxes(f, name, quantity, uom, price, description);
        press(f.Command1);
    }

    vb::ScriptedMsgBox msgs;
};

}  // namespace linestest
