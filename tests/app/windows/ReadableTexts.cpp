/*
 * Gathers the texts a Qt window shows and picks the English words out of a text. TextsOf starts
 * with the title, sweeps the window's widgets once as they stand, then sweeps again for each other
 * tab it can switch to, putting the first tab back afterwards. The helpers append to one vector
 * handed down by reference, each entry naming the kind of text and the object showing it.
 * EnglishWords works on a plain string and needs no window.
 */
#include "ReadableTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeView>

namespace readabletexts {

namespace {

QString readable(const QString& text)
{
    // Markup is turned into plain text first; otherwise tag names such as "span" would count as
    // English words.
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    // "&Save" shows as "Save" with the S underlined; "&&" is one "&".
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Each "&&" is held as \x01 by now, so only the Alt key marks go: "A && &B" ends as "A & B".
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return plain.simplified();
}

QString whereOf(const char* kind, const QObject& o)
{
    return QString::fromLatin1(kind) + QLatin1Char(' ') + o.objectName();
}

// Goes depth first, an entry before its submenu. A hidden entry takes its whole submenu with it,
// while a disabled one is still read.
void menuTexts(const QList<QAction*>& actions, std::vector<Shown>& out)
{
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        out.push_back({whereOf("menu entry", *a), readable(a->text())});
        if (a->menu())
            menuTexts(a->menu()->actions(), out);
    }
}

void columnCaptions(QAbstractItemView& view, std::vector<Shown>& out)
{
    QAbstractItemModel* model = view.model();
    if (!model)
        return;
    // The calendar's day names are its first row.
    if (qobject_cast<QCalendarWidget*>(view.parentWidget())) {
        for (int c = 0; c < model->columnCount(); ++c)
            out.push_back({whereOf("day name", view), model->index(0, c).data().toString()});
        return;
    }
    QHeaderView* header = nullptr;
    if (auto* table = qobject_cast<QTableView*>(&view))
        header = table->horizontalHeader();
    else if (auto* tree = qobject_cast<QTreeView*>(&view))
        header = tree->header();
    // A list view has no header here, and neither has a QHeaderView, which is an item view itself
    // and so arrives from the sweep too; captions are thus read once, through the table or tree.
    if (!header || header->isHidden())
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
            continue;
        out.push_back({whereOf("column caption", view), readable(model->headerData(c, Qt::Horizontal).toString())});
    }
}

// Whether `w` lies in a window of its own inside `window` (a child window
// of the main window's area), which is read as that window.
bool inChildWindow(const QWidget& window, const QWidget* w)
{
    // The walk stops at `window`, so a child window passed in as `window` never reaches the area
    // around it and its own controls are read.
    for (const QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget()) {
        if (qobject_cast<const QMdiArea*>(p))
            return true;
    }
    return false;
}

// The texts of the window's controls as shown now.
void controlTexts(QWidget& window, std::vector<Shown>& out)
{
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the window did, so a window loaded but
        // not yet shown can be read as well.
        if (!w->isVisibleTo(&window) || inChildWindow(window, w))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            out.push_back({whereOf("label", *w), readable(label->text())});
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            out.push_back({whereOf("button", *w), readable(button->text())});
            if (qobject_cast<QToolButton*>(w))
                out.push_back({whereOf("tool tip", *w), readable(button->toolTip())});
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            out.push_back({whereOf("frame", *w), readable(group->title())});
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                if (bar->isTabVisible(i))
                    out.push_back({whereOf("tab", *w), readable(bar->tabText(i))});
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            columnCaptions(*view, out);
        } else if (auto* menuBar = qobject_cast<QMenuBar*>(w)) {
            menuTexts(menuBar->actions(), out);
        }
    }
}

}  // namespace

std::vector<Shown> TextsOf(QWidget& window)
{
    std::vector<Shown> out;
    out.push_back({QStringLiteral("window title"), readable(window.windowTitle())});
    controlTexts(window, out);
    // Each tab's page as the user sees it once the tab is clicked.
    for (QTabBar* bar : window.findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(&window) || !bar->isEnabled() || inChildWindow(window, bar))
            continue;
        const int current = bar->currentIndex();
        for (int i = 0; i < bar->count(); ++i) {
            if (i == current || !bar->isTabVisible(i) || !bar->isTabEnabled(i))
                continue;
            bar->setCurrentIndex(i);
            // The whole window is swept again, so texts outside the tab's page appear in the
            // result more than once.
            controlTexts(window, out);
        }
        // Reading must leave the window on the tab it had, since callers go on working with it.
        bar->setCurrentIndex(current);
    }
    std::erase_if(out, [](const Shown& s) { return s.text.isEmpty(); });
    return out;
}

// Chunks are split at white space and reported whole, in order and with repeats: "Receipt/Tax" is
// one entry.
QStringList EnglishWords(const QString& text)
{
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    static const QRegularExpression fileName(QStringLiteral("^\\*?[\\w\\-]*\\.[A-Za-z]{2,4}$"));
    static const QRegularExpression windowName(QStringLiteral("^frm[A-Za-z]+$"));
    static const QRegularExpression edges(QStringLiteral("^[\\s\\(\\[\\{\"'“”:;,!?.…<>-]+|[\\s\\)\\]\\}\"'“”:;,!?…<>-]+$"));
    QStringList english;
    for (QString chunk : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        chunk.remove(edges);
        // It takes two Latin letters in a row to count, so "A/C" passes, and one digit anywhere
        // excuses the chunk, as in "PND53".
        if (!chunk.contains(latinWord) || chunk.contains(digit))
            continue;
        // A slash alone does not make a path: "Receipt/Tax" goes on to be reported, while
        // "Report/a.pdf" also has a dot and is skipped.
        const bool path = chunk.startsWith(QLatin1Char('/')) || chunk.contains(QLatin1Char('\\'))
                          || (chunk.contains(QLatin1Char('/')) && chunk.contains(QLatin1Char('.')));
        if (path || chunk.contains(fileName))
            continue;
        // The program's name, and the name of the file format the viewers save.
        if (chunk.compare(QLatin1String("Kestrova"), Qt::CaseInsensitive) == 0 || chunk == QLatin1String("PDF"))
            continue;
        // A window's name (frmInvoice), its code: the status bar names the
        // working window so.
        if (chunk.contains(windowName))
            continue;
        english << chunk;
    }
    return english;
}

}  // namespace readabletexts
