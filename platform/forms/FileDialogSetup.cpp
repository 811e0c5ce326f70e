#include "platform/forms/FileDialogSetup.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QMimeDatabase>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace forms {

namespace {

// Icons and kinds by the file's name; the file itself is never opened.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isDir())
            return icon(Folder);
        const QMimeType mime = m_mimes.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), icon(File)));
    }

    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::type(info);
        return m_mimes.mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }

private:
    QMimeDatabase m_mimes;
};

const NameOnlyIconProvider& nameOnlyIcons()
{
    static const NameOnlyIconProvider provider;
    return provider;
}

// The dialog widened, as far as its screen allows, until its list shows
// every column; a dialog that then runs past the screen's right edge moves
// back onto it.
void widenForColumns(QFileDialog& dialog, const QTreeView& list)
{
    const int lacking = list.header()->length() - list.viewport()->width();
    if (lacking <= 0)
        return;
    const QRect screen = dialog.screen()->availableGeometry();
    const int frame = dialog.frameGeometry().width() - dialog.width();
    const int width = std::min(dialog.width() + lacking, screen.width() - frame);
    if (width <= dialog.width())
        return;
    dialog.resize(width, dialog.height());
    const int past = dialog.frameGeometry().right() - screen.right();
    if (past > 0)
        dialog.move(std::max(screen.left(), dialog.x() - past), dialog.y());
}

// Widens the dialog for its list's columns once the list has its sizes:
// when the dialog shows, and after each change of a column's width (the
// kinds and dates come in after the folder is listed).
class ColumnRoom : public QObject {
public:
    ColumnRoom(QFileDialog& dialog, QTreeView& list) : QObject(&dialog), m_dialog(dialog), m_list(list)
    {
        dialog.installEventFilter(this);
        QObject::connect(list.header(), &QHeaderView::sectionResized, this, [this] { widenSoon(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_dialog && event->type() == QEvent::Show)
            widenSoon();
        return false;
    }

private:
    // After the layouts have settled.
    void widenSoon()
    {
        QTimer::singleShot(0, this, [this] { widenForColumns(m_dialog, m_list); });
    }

    QFileDialog& m_dialog;
    QTreeView& m_list;
};

// The list's size, kind and date columns as wide as their widest entry
// and caption in the list's font, whatever the folder holds: the stock
// widths are those of short English sizes, kinds and dates, and cut the
// Thai ones and the longer kinds.
void fitDetailColumns(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    new ColumnRoom(dialog, *list);
}

}  // namespace

void prepareFileDialog(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setIconProvider(const_cast<NameOnlyIconProvider*>(&nameOnlyIcons()));
    fitDetailColumns(dialog);
}

}  // namespace forms
