#include "platform/reportview/ReportView.h"

#include "platform/forms/EntryGuard.h"
#include "platform/reports/Report.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace reports {

namespace {

constexpr int kZooms[] = {400, 300, 200, 150, 100, 75, 50, 25};

QString zoomText(int zoom)
{
    if (zoom == ReportView::PageWidth)
        return QStringLiteral("เต็มความกว้าง");
    if (zoom == ReportView::WholePage)
        return QStringLiteral("เต็มหน้า");
    return QStringLiteral("%1%").arg(zoom);
}

// The style's icon, made once for every viewer: the style reads its
// pictures from their files each time it is asked.
QIcon standardIconOf(QStyle* style, QStyle::StandardPixmap icon)
{
    static QPointer<QStyle> madeBy;
    static QHash<int, QIcon> icons;
    if (madeBy.data() != style) {
        icons.clear();
        madeBy = style;
    }
    auto it = icons.constFind(int(icon));
    if (it == icons.constEnd())
        it = icons.insert(int(icon), style->standardIcon(icon));
    return *it;
}

QToolButton* button(QWidget* parent, const QString& name, QStyle::StandardPixmap icon, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(standardIconOf(parent->style(), icon));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

ReportView::ReportView(QWidget* parent) : QWidget(parent)
{
    m_first = button(this, QStringLiteral("firstPage"), QStyle::SP_MediaSkipBackward, QStringLiteral("หน้าแรก"));
    m_previous = button(this, QStringLiteral("previousPage"), QStyle::SP_MediaSeekBackward, QStringLiteral("หน้าก่อน"));
    m_next = button(this, QStringLiteral("nextPage"), QStyle::SP_MediaSeekForward, QStringLiteral("หน้าถัดไป"));
    m_last = button(this, QStringLiteral("lastPage"), QStyle::SP_MediaSkipForward, QStringLiteral("หน้าสุดท้าย"));
    m_print = button(this, QStringLiteral("print"), QStyle::SP_FileDialogDetailedView, QStringLiteral("พิมพ์"));
    m_print->setText(QStringLiteral("พิมพ์"));
    m_print->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_export = button(this, QStringLiteral("export"), QStyle::SP_DialogSaveButton, QStringLiteral("บันทึกเป็นไฟล์ PDF"));
    m_export->setText(QStringLiteral("PDF"));
    m_export->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("pageNumber"));
    m_pageLabel->setMinimumWidth(70);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("zoom"));
    m_zoomBox->addItem(zoomText(PageWidth), PageWidth);
    m_zoomBox->addItem(zoomText(WholePage), WholePage);
    for (int z : kZooms)
        m_zoomBox->addItem(zoomText(z), z);
    m_zoomBox->setCurrentIndex(m_zoomBox->findData(100));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{m_first, m_previous, m_pageLabel, m_next, m_last,
                                                       m_zoomBox, m_print, m_export})
        bar->addWidget(w);
    bar->addStretch();

    m_paper = new QLabel;
    m_paper->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_paper);
    m_scroll->setWidgetResizable(true);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignCenter);

    // One line, however many cuts: the whole list is its tool tip.
    m_cuts = new QLabel(this);
    m_cuts->setObjectName(QStringLiteral("cuts"));
    m_cuts->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_cuts->setStyleSheet(QStringLiteral("QLabel { color: #a00000; padding: 2px; }"));
    m_cuts->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_cuts);

    m_background = new QTimer(this);
    m_background->setInterval(0);
    connect(m_background, &QTimer::timeout, this,
            [this] { forms::guardEntry("ReportView[layout]", [this] { layoutInBackground(); }); });
    connect(m_first, &QToolButton::clicked, this,
            [this] { forms::guardEntry("ReportView[firstPage]", [this] { firstPage(); }); });
    connect(m_previous, &QToolButton::clicked, this,
            [this] { forms::guardEntry("ReportView[previousPage]", [this] { previousPage(); }); });
    connect(m_next, &QToolButton::clicked, this,
            [this] { forms::guardEntry("ReportView[nextPage]", [this] { nextPage(); }); });
    connect(m_last, &QToolButton::clicked, this,
            [this] { forms::guardEntry("ReportView[lastPage]", [this] { lastPage(); }); });
    connect(m_print, &QToolButton::clicked, this, [this] {
        if (printRequested)
            forms::guardEntry("ReportView[print]", printRequested);
    });
    connect(m_export, &QToolButton::clicked, this, [this] {
        if (exportRequested)
            forms::guardEntry("ReportView[export]", exportRequested);
    });
    connect(m_zoomBox, &QComboBox::activated, this, [this](int index) {
        forms::guardEntry("ReportView[zoom]", [this, index] { setZoom(m_zoomBox->itemData(index).toInt()); });
    });
    setFocusPolicy(Qt::StrongFocus);
    updateControls();
}

namespace {

// The image of the page last shown by a viewer now gone, kept for the next
// viewer's first page: a page's image is megabytes, and memory newly taken
// from the system is cleared for the program a page of it at a time, which
// costs more than drawing a page of text into memory already held.
QImage& sparePageImage()
{
    static QImage spare;
    return spare;
}

}  // namespace

ReportView::~ReportView()
{
    releasePageImage();
}

void ReportView::releasePageImage()
{
    m_paper->clear();
    // Kept only when nothing else holds it: a copy of the page that the
    // window's code took keeps its own pixels.
    if (m_image.isDetached())
        sparePageImage().swap(m_image);
    m_image = QImage();
}

Report* ReportView::report() const
{
    return m_report && !m_alive.expired() ? m_report : nullptr;
}

void ReportView::setReport(Report* report)
{
    m_background->stop();
    m_report = report;
    m_alive = report ? report->lifetime() : std::weak_ptr<const void>();
    m_page = -1;
    releasePageImage();
    updateControls();
}

void ReportView::view()
{
    m_background->stop();
    if (!report())
        return;
    m_report->reset();
    m_page = 0;
    m_report->page(0);  // may raise: the caller's load reports it
    render();
    updateControls();
    if (!m_report->complete())
        m_background->start();
}

void ReportView::layoutInBackground()
{
    if (!report() || m_report->complete()) {
        m_background->stop();
        return;
    }
    try {
        m_report->layoutNextPage();
        // The page on show may print the page count: now it is known.
        if (m_report->complete() && m_report->layout().usesPageCount())
            render();
    } catch (...) {
        // A page that cannot be laid out ends the laying out; the entry
        // guard shows why.
        m_background->stop();
        updateControls();
        throw;
    }
    updateControls();
}

void ReportView::setZoom(int zoom)
{
    if (zoom != PageWidth && zoom != WholePage)
        zoom = std::clamp(zoom, 10, 400);
    // The page on show is drawn at this zoom already (the windows set 100
    // right after the first page is shown at 100).
    const bool drawn = zoom == m_zoom && !m_image.isNull();
    m_zoom = zoom;
    int index = m_zoomBox->findData(zoom);
    if (index < 0) {
        // A zoom the windows set (95, 86, 85) joins the list in its place.
        index = 2;
        while (index < m_zoomBox->count() && m_zoomBox->itemData(index).toInt() > zoom)
            ++index;
        m_zoomBox->insertItem(index, zoomText(zoom), zoom);
    }
    m_zoomBox->setCurrentIndex(index);
    if (!drawn)
        render();
}

int ReportView::pagesLaidOut() const
{
    return report() ? m_report->pagesReady() : 0;
}

bool ReportView::allPagesLaidOut() const
{
    return report() && m_report->complete();
}

void ReportView::showPage(int page)
{
    if (!report() || m_page < 0)
        return;
    while (m_report->pagesReady() < page && m_report->layoutNextPage()) {
    }
    m_page = std::clamp(page, 1, std::max(1, m_report->pagesReady())) - 1;
    render();
    updateControls();
}

void ReportView::lastPage()
{
    if (!report() || m_page < 0)
        return;
    showPage(m_report->pageCount());
}

double ReportView::dotsPerInch() const
{
    const double base = logicalDpiX();
    if (m_zoom != PageWidth && m_zoom != WholePage)
        return base * m_zoom / 100.0;
    const QSizeF mm = m_report->pageSize(m_page);
    const QSize room = m_scroll->viewport()->size() - QSize(16, 16);
    const double byWidth = room.width() / (mm.width() / 25.4);
    if (m_zoom == PageWidth)
        return std::max(byWidth, 10.0);
    return std::max(std::min(byWidth, room.height() / (mm.height() / 25.4)), 10.0);
}

void ReportView::render()
{
    if (!report() || m_page < 0)
        return;
    const QSizeF mm = m_report->pageSize(m_page);
    const double dpi = dotsPerInch();
    const double ratio = devicePixelRatioF();
    const QSize pixels(qRound(mm.width() / 25.4 * dpi * ratio), qRound(mm.height() / 25.4 * dpi * ratio));
    // The page is drawn into the memory of the page shown before when it
    // is of the same size and nothing else holds it; every pixel is painted
    // afresh. The paper lets go of its picture first, as the image's memory
    // is shared with it.
    m_paper->clear();
    QImage image = reusablePageImage(pixels);
    image.setDotsPerMeterX(qRound(dpi * ratio / 0.0254));
    image.setDotsPerMeterY(qRound(dpi * ratio / 0.0254));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        m_report->renderPage(painter, m_page);
    }
    image.setDevicePixelRatio(ratio);
    m_image = image;
    m_paper->setPixmap(QPixmap::fromImage(image));
}

QImage ReportView::reusablePageImage(const QSize& pixels)
{
    for (QImage* held : {&m_image, &sparePageImage()}) {
        if (held->size() == pixels && held->format() == QImage::Format_RGB32 && held->isDetached()) {
            QImage image = std::move(*held);
            *held = QImage();
            // Drawn at one device pixel a pixel, as a new image is; the
            // screen's ratio is set once the page is drawn.
            image.setDevicePixelRatio(1);
            return image;
        }
    }
    m_image = QImage();
    return QImage(pixels, QImage::Format_RGB32);
}

QString ReportView::cutLine() const
{
    return m_cuts->text();
}

void ReportView::updateControls()
{
    const QString cuts = report() && m_page >= 0 ? m_report->cutSummary() : QString();
    if (cuts.isEmpty()) {
        m_cuts->hide();
        m_cuts->clear();
    } else {
        m_cuts->setText(QStringLiteral("ข้อความที่ยาวเกินช่องถูกตัด: ") + cuts);
        m_cuts->setToolTip(m_cuts->text());
        m_cuts->show();
    }

    const bool shown = report() && m_page >= 0;
    const int ready = pagesLaidOut();
    const bool all = allPagesLaidOut();
    m_pageLabel->setText(shown ? QStringLiteral("%1 / %2%3").arg(m_page + 1).arg(ready).arg(all ? QString() : QStringLiteral("+"))
                               : QString());
    m_first->setEnabled(shown && m_page > 0);
    m_previous->setEnabled(shown && m_page > 0);
    m_next->setEnabled(shown && (m_page + 1 < ready || !all));
    m_last->setEnabled(shown && (m_page + 1 < ready || !all));
    m_print->setEnabled(shown);
    m_export->setEnabled(shown);
}

void ReportView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_zoom == PageWidth || m_zoom == WholePage)
        render();
}

void ReportView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: forms::guardEntry("ReportView[nextPage]", [this] { nextPage(); }); break;
    case Qt::Key_PageUp: forms::guardEntry("ReportView[previousPage]", [this] { previousPage(); }); break;
    case Qt::Key_Home: forms::guardEntry("ReportView[firstPage]", [this] { firstPage(); }); break;
    case Qt::Key_End: forms::guardEntry("ReportView[lastPage]", [this] { lastPage(); }); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace reports
