// A save refused for a box shows that box: the message names it, its page
// of the tabs is in front and the focus is in it, whichever page showed
// when Save was clicked. The document windows and the one-step sales
// screens alike; driven by mouse clicks and keys.
#include "DocumentTestSupport.h"

#include "core/messagewindow/ErrorMessageDialog.h"
#include "documents/documentdata/DocumentColumns.h"
#include "documents/onestep/frmGoodsForm.h"
#include "documents/onestep/frmServiceForm.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>

using namespace doctest;

namespace {

struct RefusedSaveShowsBox : DocumentFixture {
    // A page of the tabs brought to the front with a click on its tab.
    static void clickTab(forms::SSTab& tabs, int page)
    {
        auto* bar = forms::qtWidget(tabs)->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(page).center());
        QApplication::processEvents();
        ASSERT_EQ(tabs.Tab(), page);
    }
    // A click into the box, where the focus then is.
    static void clickInto(forms::Control& box)
    {
        QWidget* widget = forms::qtWidget(box);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(4, widget->height() / 2));
        QApplication::processEvents();
        ASSERT_TRUE(box.HasFocus()) << box.Name().toStdString();
    }
    // The box emptied by hand: clicked into, its text selected and deleted.
    static void emptyByHand(forms::TextBox& box)
    {
        clickInto(box);
        QTest::keyClick(forms::qtWidget(box), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(forms::qtWidget(box), Qt::Key_Delete);
        QApplication::processEvents();
        ASSERT_EQ(box.Text(), QString());
    }
    static void clickButton(QWidget* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The text of the next coded message shown, code, description and
    // detail together.
    void readNextMessage(QString& text)
    {
        dialogs->modal(QStringLiteral("frmErrorMsg"), [&text](forms::Form& f) {
            auto& d = static_cast<frmErrorMsg&>(f);
            text = d.txtFielddata(0).Text() + QLatin1Char('|') + d.txtFielddata(1).Text() + QLatin1Char('|')
                   + d.txtFielddata(2).Text();
        });
    }
    // What the user was shown last: a coded message or a message box.
    QString lastShown(const QString& coded) const
    {
        return coded.isEmpty() && !msgs.shown().empty() ? msgs.last().prompt : coded;
    }
};

}  // namespace

TEST_F(RefusedSaveShowsBox, ADocumentWithoutItsBuyersNameShowsTheNameBoxOnTheHeaderPage)
{
    // Save clicked with the header's page in front (the focus in the
    // number box) or with the lines' page in front.
    struct Start {
        const char* what;
        int page;
    };
    const Start starts[] = {{"from the header's page", 0}, {"from the lines' page", 1}};
    // The quotation first, then every other document window.
    std::vector<OpenedKind> kinds = documentKinds(true);
    std::stable_partition(kinds.begin(), kinds.end(),
                          [](const OpenedKind& k) { return std::string(k.name) == "quotation"; });
    for (const OpenedKind& kind : kinds) {
        for (const Start& start : starts) {
            SCOPED_TRACE(std::string(kind.name) + ", " + start.what);
            forget();
            DocumentEditor& w = kind.open();
            click(w, QStringLiteral("Add"));
            fillRequiredBoxes(w);
            addLine(w, {"ค่าบริการ", "1", "งาน", "1000"});
            const DocumentMembers& m = w.members();
            const DocumentColumn* name = doccolumns::column(m.columns, DocumentPart::Name);
            ASSERT_NE(name, nullptr);
            forms::TextBox& nameBox = w.txtFieldData(name->box);

            ASSERT_NO_FATAL_FAILURE(clickTab(w.SSTab1, 0));
            ASSERT_NO_FATAL_FAILURE(emptyByHand(nameBox));
            if (start.page == 0)
                ASSERT_NO_FATAL_FAILURE(clickInto(w.txtFieldData(m.boxes().number)));
            else
                ASSERT_NO_FATAL_FAILURE(clickTab(w.SSTab1, start.page));
            QString coded;
            readNextMessage(coded);
            clickButton(forms::qtWidget(w.Toolbar)->findChild<QToolButton*>(QStringLiteral("Save")));

            EXPECT_TRUE(lastShown(coded).contains(m.caption(DocumentPart::Name))) << lastShown(coded).toStdString();
            EXPECT_EQ(w.SSTab1.Tab(), 0) << "the header's page is in front";
            EXPECT_TRUE(nameBox.HasFocus()) << "the focus is in the buyer's name";
            EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7")) << "the window still adds";
            EXPECT_EQ(rowCount(m.headerTable), 0);
        }
    }
}

TEST_F(RefusedSaveShowsBox, TheOneStepScreensShowTheBoxTheirSaveRefuses)
{
    struct Case {
        const char* what;
        std::function<forms::TextBox&(OneStepSalesForm&)> box;
        const char* code;
    };
    const Case cases[] = {
        {"no name", [](OneStepSalesForm& w) -> forms::TextBox& { return w.txtName; }, "11060"},
        {"no contact", [](OneStepSalesForm& w) -> forms::TextBox& { return w.txtContactName; }, "11062"},
    };
    const std::pair<const char*, std::function<OneStepSalesForm&()>> screens[] = {
        {"goods", [this]() -> OneStepSalesForm& { return shownWindow<frmGoodsForm>(); }},
        {"service", [this]() -> OneStepSalesForm& { return shownWindow<frmServiceForm>(); }},
    };
    for (const auto& [screen, open] : screens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(screen) + ": " + c.what);
            forget();
            OneStepSalesForm& w = open();
            w.txtName.setText(QStringLiteral("บริษัท ผู้ซื้อ จำกัด"));
            w.txtContactName.setText(QStringLiteral("นาย ติดต่อ"));
            forms::TextBox& box = c.box(w);
            ASSERT_NO_FATAL_FAILURE(clickTab(w.SSTab1, 0));
            ASSERT_NO_FATAL_FAILURE(emptyByHand(box));
            ASSERT_NO_FATAL_FAILURE(clickTab(w.SSTab1, 1));
            QString code;
            expectMessage(code);
            clickButton(forms::qtWidget(w.CmdSave));

            EXPECT_EQ(code, QString::fromLatin1(c.code));
            EXPECT_EQ(w.SSTab1.Tab(), 0) << "the box's page in front";
            EXPECT_TRUE(box.HasFocus()) << "the focus in the box";
            EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 0);
        }
    }
}
