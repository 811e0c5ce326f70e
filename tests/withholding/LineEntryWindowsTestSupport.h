#pragma once

// The four returns with typed lines (PND1, PND1K, PND2, PND2K) driven
// alike: the PND1 database, each window by name as the user opens it, and
// a new return with its lines.

#include "Pnd1TestSupport.h"

#include "withholding/pnd1k/frmPND1K.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"

#include <functional>
#include <utility>
#include <vector>

namespace pnd1test {

class LineEntryWindowsFixture : public Pnd1Fixture {
protected:
    void setUpOn(TestEngine engine) override
    {
        Pnd1Fixture::setUpOn(engine);
        // The PND2K cover names the area revenue office.
        run(QStringLiteral("UPDATE Company SET PND_PT1 = 'พื้นที่ ก'"));
    }

    using OpenWindow = std::function<LineEntryReturnEditor&()>;
    // The four windows by name, each opened as the user opens it.
    std::vector<std::pair<const char*, OpenWindow>> windows()
    {
        return {{"frmPND1", [this]() -> LineEntryReturnEditor& { return shownWindow<frmPND1>(); }},
                {"frmPND1K", [this]() -> LineEntryReturnEditor& { return shownWindow<frmPND1K>(); }},
                {"frmPND2", [this]() -> LineEntryReturnEditor& { return shownWindow<frmPND2>(); }},
                {"frmPND2K", [this]() -> LineEntryReturnEditor& { return shownWindow<frmPND2K>(); }}};
    }

    // Add, the signer picked, the chooser's entry of `payee` added as
    // lines (none: its first entry, every employee or payee it offers).
    static void addReturnOf(LineEntryReturnEditor& w, const QString& payee = {})
    {
        certtest::click(w, QStringLiteral("Add"));
        w.DcboPayPerson().setText(QStringLiteral("นาง ผู้ลงนาม"));
        int choice = 0;
        while (!payee.isEmpty() && choice < w.CboEmployee.ListCount() && w.CboEmployee.List(choice) != payee)
            ++choice;
        w.CboEmployee.setListIndex(choice);
        w.CmdAdd.Click();
    }

    // A click on the grid's cell, which opens its editor.
    static void openCell(LineEntryReturnEditor& w, int row, int column)
    {
        w.MSHFlexGrid1.setRow(row);
        w.MSHFlexGrid1.setCol(column);
        w.MSHFlexGrid1.Click();
    }
    // The stored rows of the window's lines and of its header table (the
    // lines' table without "_DETAIL").
    int storedRows(const LineEntryReturnEditor& w)
    {
        const QString lines = w.lines().data().storage.table;
        const QString header = lines.left(lines.indexOf(QStringLiteral("_DETAIL")));
        return rowCount(QStringLiteral("SELECT * FROM ") + lines) + rowCount(QStringLiteral("SELECT * FROM ") + header);
    }
};

}  // namespace pnd1test
