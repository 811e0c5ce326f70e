#include "StoredRecords.h"
#include "MenuWalk.h"
#include "MenuWindowRows.h"

#include "core/record/DataEntryForm.h"
#include "core/startup/MenuRegistry.h"
#include "platform/forms/BringIntoView.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/MsgBox.h"
#include "socialsecurity/sps110window/frmSPS110.h"
#include "vat/pp30/frmPP30.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/returns/CertificateReturnBoxes.h"
#include "withholding/returns/LineReturnHeader.h"

#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace menuwindows {

namespace {

// A control of a window by its name, and its index in its array (-1: none).
struct Named {
    const char* name;
    int index;
};

// What a window's record needs beyond the row's typing for every box to
// hold a value: the options and ticks clicked that open its count boxes,
// then the count in each; the boxes left as the window leaves them.
struct Opened {
    const char* window;
    std::vector<Named> clicked;
    std::vector<int> counts;
    std::vector<int> untouched = {};
};

using Cert = CertificateReturnBoxes;

const std::vector<Opened>& OpenedBoxes()
{
    // The returns whose lines are typed: an additional filing (its number)
    // on computer media (how many).
    const Opened lineReturn{"", {{"Option9", -1}, {"Option2", -1}},
                            {lineentry::BoxAdditionalNumber, lineentry::BoxMediaQuantity}};
    const auto named = [](Opened o, const char* window) {
        o.window = window;
        return o;
    };
    static const std::vector<Opened> opened = {
        // The agent's boxes stay empty: the company's own returns file the
        // certificate.
        {"frmBiNaTiJai5",
         {{"Check_PSP", -1}, {"Check_SLC", -1}},
         {certificate::OrderBox},
         {certificate::AgentNameBox, certificate::AgentVatIdBox, certificate::AgentAddressBox}},
        {"frmPND3", {{"radioField", Cert::BoxAdditionalFiling}}, {Cert::BoxAdditionalNumber}},
        {"frmPND53", {{"radioField", Cert::BoxAdditionalFiling}}, {Cert::BoxAdditionalNumber}},
        named(lineReturn, "frmPND1"),
        named(lineReturn, "frmPND1K"),
        named(lineReturn, "frmPND2"),
        named(lineReturn, "frmPND2K"),
        {"frmPP30", {{"Check6", -1}}, {frmPP30::BoxAdditionalNumber}},
        // The attachments: how many pages of details.
        {"frmSPS110", {{"Option1", -1}}, {frmSPS110::BoxType1Detail}},
    };
    return opened;
}

const Opened* OpenedOf(const QString& window)
{
    for (const Opened& o : OpenedBoxes()) {
        if (window == QLatin1String(o.window))
            return &o;
    }
    return nullptr;
}

// A check box or option of `w` clicked on its mark, through Qt, its tab
// shown first.
void clickControl(forms::Form& w, const Named& named)
{
    for (forms::Control* c : w.Controls()) {
        if (c->Name() != QLatin1String(named.name) || c->Index() != named.index)
            continue;
        forms::ShowTabsHolding(*c);
        QApplication::processEvents();
        QWidget* widget = forms::qtWidget(*c);
        ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << named.name << " cannot be clicked";
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(8, widget->height() / 2));
        QApplication::processEvents();
        return;
    }
    ADD_FAILURE() << w.Name().toStdString() << " has no " << named.name;
}

// A plausible value for an empty box, by the column it shows.
QString valueFor(const forms::TextBox& box)
{
    const QString column = box.DataField().toUpper();
    if (box.FigureEntry())
        return column.contains(QLatin1String("RATE")) || column.contains(QLatin1String("PERCEN"))
                   ? QStringLiteral("5")
                   : QStringLiteral("1,250.00");
    const auto fit = [&box](const QString& text) {
        return box.MaxLength() > 0 ? text.left(box.MaxLength()) : text;
    };
    if (column.contains(QLatin1String("DATE"))) {
        const QDate today = QDate::currentDate();
        return QStringLiteral("%1/%2/%3")
            .arg(today.day(), 2, 10, QLatin1Char('0'))
            .arg(today.month(), 2, 10, QLatin1Char('0'))
            .arg(today.year() + 543);
    }
    if (column.contains(QLatin1String("VATID")) || column.contains(QLatin1String("TAXID"))
        || column.contains(QLatin1String("CARDID")))
        return fit(QStringLiteral("3100500123457"));
    if (column.contains(QLatin1String("BRANCH")) && box.MaxLength() > 0 && box.MaxLength() <= 10)
        return fit(QStringLiteral("00001"));
    if (column.contains(QLatin1String("PHONE")) || column.contains(QLatin1String("TELNO"))
        || column.contains(QLatin1String("FAX")))
        return QStringLiteral("02-123-4567");
    if (column.contains(QLatin1String("EMAIL")))
        return QStringLiteral("office@example.co.th");
    if (column.contains(QLatin1String("POSTCODE")))
        return QStringLiteral("10110");
    // A part of an address goes into a small cell of the returns' forms.
    static const QRegularExpression addressPart(QStringLiteral("ADDR\\d+$"));
    if (addressPart.match(column).hasMatch())
        return QStringLiteral("ทด");
    return fit(QStringLiteral("ทดสอบ"));
}

// Every bound one-line box the user types into that is empty gets a value,
// but those of `untouched` (txtFieldData indexes).
void fillEmptyBoxes(forms::Form& w, const std::vector<int>& untouched)
{
    for (forms::Control* c : w.Controls()) {
        auto* box = dynamic_cast<forms::TextBox*>(c);
        if (!box || box->DataField().isEmpty() || !box->Text().isEmpty() || !box->Visible() || !box->Enabled()
            || (box->Name() == QLatin1String("txtFieldData")
                && std::find(untouched.begin(), untouched.end(), box->Index()) != untouched.end())
            || box->Locked() || box->MultiLine() || !box->PasswordChar().isEmpty()
            || !forms::qtWidget(*box)->isEnabled())
            continue;
        box->setText(valueFor(*box));
    }
}

QString prompts(const vb::ScriptedMsgBox& msgs)
{
    QStringList texts;
    for (const vb::MsgBoxRequest& r : msgs.shown())
        texts << r.prompt;
    return texts.join(QStringLiteral(" | "));
}

void store(DataEntryForm& w, const Row& row)
{
    {
        vb::ScriptedMsgBox answers;
        ASSERT_TRUE(ClickTool(w, row.use == Use::AddRecords ? "Add" : "Edit")) << prompts(answers).toStdString();
    }
    for (const auto& [box, text] : row.typed(1))
        w.txtFieldData(box).setText(text);
    if (row.more)
        row.more(w, 1);
    const Opened* opened = OpenedOf(w.Name());
    if (opened) {
        for (const Named& named : opened->clicked)
            clickControl(w, named);
        for (const int box : opened->counts)
            w.txtFieldData(box).setText(QStringLiteral("3"));
    }
    fillEmptyBoxes(w, opened ? opened->untouched : std::vector<int>{});
    vb::ScriptedMsgBox answers;
    if (row.asksToPrint)
        answers.answer(vb::vbNo);
    ClickTool(w, "Save");
    EXPECT_FALSE(w.PrimaryCLS->IsAddEdit()) << "the record was not stored: " << prompts(answers).toStdString();
}

}  // namespace

void StoreFullRecords()
{
    for (const Row& row : Rows()) {
        if (row.use != Use::AddRecords && row.use != Use::EditRecord)
            continue;
        SCOPED_TRACE(row.window);
        const WindowOpener open = MenuWindowOpener(QString::fromLatin1(row.window));
        ASSERT_TRUE(open) << "no menu entry opens the window";
        vb::ScriptedMsgBox answers;
        open();
        QApplication::processEvents();
        DataEntryForm* w = nullptr;
        for (forms::Form* f : ShownWindows()) {
            if (f->Name() == QLatin1String(row.window))
                w = dynamic_cast<DataEntryForm*>(f);
        }
        if (w)
            store(*w, row);
        else
            ADD_FAILURE() << "the window did not open as a record window";
        CloseWindows();
    }
}

}  // namespace menuwindows
