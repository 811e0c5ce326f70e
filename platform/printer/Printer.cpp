#include "platform/printer/Printer.h"

#include "platform/os/App.h"
#include "platform/os/Desktop.h"
#include "platform/os/MeasureDevice.h"
#include "platform/os/PaperSize.h"
#include "platform/printer/DevicePaper.h"
#include "platform/vb/Error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace printer {

namespace {

constexpr int InvalidPropertyValue = 380;
constexpr int PrinterError = 482;

Printer::FontResolver& fontResolver()
{
    static Printer::FontResolver resolver;
    return resolver;
}

// Text is measured on the measuring device with hinting off, so TextWidth
// gives the same answer before the document begins as while it prints.
QFontMetricsF measured(const QFont& font)
{
    return QFontMetricsF(font, os::MeasureDevice::device());
}

QStringList linesOf(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('\r'));
    return t.split(QLatin1Char('\n'));
}

QString newPdfPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return folder + QLatin1Char('/') + os::App::Title() + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")) + QStringLiteral(".pdf");
}

}  // namespace

QString Printer::pdfDeviceName()
{
    return QStringLiteral("Save as PDF");
}

QStringList Printer::DeviceNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.removeAll(pdfDeviceName());
    names << pdfDeviceName();
    return names;
}

Printer& Printer::current()
{
    static Printer printer;
    return printer;
}

void Printer::setFontResolver(FontResolver resolver)
{
    fontResolver() = std::move(resolver);
}

Printer::Printer()
{
    const QString system = QPrinterInfo::defaultPrinterName();
    m_device = system.isEmpty() ? pdfDeviceName() : system;
}

Printer::~Printer()
{
    if (m_painter)
        KillDoc();
}

bool Printer::selectDevice(const QString& deviceName)
{
    if (m_painter)
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("The printer is printing a document"));
    for (const QString& name : DeviceNames()) {
        if (name == deviceName) {
            m_device = name;
            return true;
        }
    }
    return false;
}

void Printer::setOrientation(int orientation)
{
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape)
        vb::Raise(InvalidPropertyValue);
    m_orientation = orientation;
}

void Printer::setScaleMode(int mode)
{
    switch (mode) {
    case vbTwips:
    case vbPoints:
    case vbPixels:
    case vbInches:
    case vbMillimeters:
    case vbCentimeters:
        m_scaleMode = mode;
        return;
    default:
        vb::Raise(InvalidPropertyValue);
    }
}

void Printer::setPaperSize(int code)
{
    // A code without a fixed size (User, a driver's own form) prints on the
    // paper the printer is set to.
    if (!os::isPaperCode(code))
        vb::Raise(InvalidPropertyValue, QStringLiteral("The printer has no paper of size %1").arg(code));
    m_paperCode = code;
}

void Printer::setFontName(const QString& name)
{
    if (name.trimmed().isEmpty())
        vb::Raise(InvalidPropertyValue);
    m_fontName = name;
}

void Printer::setFontSize(double points)
{
    if (!(points >= 1 && points <= 2048))
        vb::Raise(InvalidPropertyValue);
    m_fontSize = points;
}

void Printer::setDrawWidth(int width)
{
    if (width < 1 || width > 32767)
        vb::Raise(InvalidPropertyValue);
    m_drawWidth = width;
}

double Printer::toMm(double v) const
{
    switch (m_scaleMode) {
    case vbTwips: return v * 25.4 / 1440;
    case vbPoints: return v * 25.4 / 72;
    case vbPixels: return v * 25.4 / 96;
    case vbInches: return v * 25.4;
    case vbCentimeters: return v * 10;
    default: return v;
    }
}

double Printer::fromMm(double mm) const
{
    return mm / toMm(1);
}

QSizeF Printer::paperMm() const
{
    const auto fixed = os::paperSizeOfCode(m_paperCode);
    if (fixed)
        return *fixed;
    return m_device == pdfDeviceName() ? *os::paperSizeOfCode(os::PaperCode::A4) : devicePaperSize(m_device);
}

QSizeF Printer::printableMm() const
{
    if (m_printer)
        return m_printer->pageRect(QPrinter::Millimeter).size();
    QSizeF paper = paperMm();
    if (m_orientation == vbPRORLandscape)
        paper.transpose();
    if (m_device == pdfDeviceName())
        return paper;
    QPrinter probe(QPrinterInfo::printerInfo(m_device));
    probe.setPageSize(QPageSize(paperMm(), QPageSize::Millimeter));
    probe.setPageOrientation(m_orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return probe.pageRect(QPrinter::Millimeter).size();
}

double Printer::ScaleWidth() const
{
    return fromMm(printableMm().width());
}

double Printer::ScaleHeight() const
{
    return fromMm(printableMm().height());
}

QFont Printer::font() const
{
    QFont f;
    if (fontResolver()) {
        f = fontResolver()(m_fontName, m_fontSize, m_bold, m_italic, m_underline);
    } else {
        f = QFont(m_fontName);
        f.setPointSizeF(m_fontSize);
        f.setBold(m_bold);
        f.setItalic(m_italic);
        f.setUnderline(m_underline);
    }
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void Printer::applyPageLayout()
{
    const QPageSize size(paperMm(), QPageSize::Millimeter);
    const auto orientation = m_orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        m_printer->setPageLayout(QPageLayout(size, orientation, QMarginsF(), QPageLayout::Millimeter));
    } else {
        m_printer->setPageSize(size);
        m_printer->setPageOrientation(orientation);
    }
}

void Printer::begin()
{
    if (m_painter)
        return;
    if (m_device == pdfDeviceName()) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_pdfChosenByUs = m_pdfFile.isEmpty();
        m_lastPdfFile = m_pdfChosenByUs ? newPdfPath() : m_pdfFile;
        m_printer->setOutputFileName(m_lastPdfFile);
        // A PDF page has no unprintable edge: its printable area is the paper.
        m_printer->setFullPage(true);
    } else {
        m_printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(m_device), QPrinter::HighResolution);
        m_printer->setFullPage(false);
    }
    m_printer->setDocName(os::App::Title());
    applyPageLayout();
    m_calls.clear();
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_printer.get())) {
        m_printer.reset();
        vb::Raise(PrinterError, QStringLiteral("The printer \"%1\" cannot print").arg(m_device));
    }
    m_painter = std::move(painter);
    m_painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                              | QPainter::SmoothPixmapTransform);
}

QPointF Printer::device(double xMm, double yMm) const
{
    const double dots = m_printer->resolution() / 25.4;
    return QPointF(xMm * dots, yMm * dots);
}

void Printer::Print(const QString& text)
{
    begin();
    const QFont f = font();
    m_painter->setFont(f);
    m_painter->setPen(Qt::black);
    const QFontMetricsF deviceMetrics(f, m_printer.get());
    const QFontMetricsF measure = measured(f);
    const double mmPerMeasureDot = os::MeasureDevice::millimetresPerDot;
    for (const QString& line : linesOf(text)) {
        m_painter->drawText(device(m_x, m_y) + QPointF(0, deviceMetrics.ascent()), line);
        PrinterCall call;
        call.kind = PrinterCall::Kind::Text;
        call.text = line;
        call.rect = QRectF(m_x, m_y, measure.horizontalAdvance(line) * mmPerMeasureDot,
                           measure.height() * mmPerMeasureDot);
        call.fontName = m_fontName;
        call.fontSize = m_fontSize;
        call.bold = m_bold;
        m_calls.push_back(call);
        m_y += measure.lineSpacing() * mmPerMeasureDot;
    }
    m_x = 0;
}

double Printer::TextWidth(const QString& text) const
{
    const QFontMetricsF measure = measured(font());
    double widest = 0;
    for (const QString& line : linesOf(text))
        widest = std::max(widest, measure.horizontalAdvance(line));
    return fromMm(widest * os::MeasureDevice::millimetresPerDot);
}

double Printer::TextHeight(const QString& text) const
{
    const QFontMetricsF measure = measured(font());
    const qsizetype lines = linesOf(text).size();
    const double dots = measure.height() + measure.lineSpacing() * double(lines - 1);
    return fromMm(dots * os::MeasureDevice::millimetresPerDot);
}

void Printer::Line(double x1, double y1, double x2, double y2, const QColor& color)
{
    begin();
    const QLineF mm(toMm(x1), toMm(y1), toMm(x2), toMm(y2));
    QPen pen(color, m_drawWidth * 25.4 / 96 * m_printer->resolution() / 25.4);
    pen.setCapStyle(Qt::SquareCap);
    m_painter->setPen(pen);
    m_painter->drawLine(device(mm.x1(), mm.y1()), device(mm.x2(), mm.y2()));
    PrinterCall call;
    call.kind = PrinterCall::Kind::Line;
    call.line = mm;
    m_calls.push_back(call);
    m_x = mm.x2();
    m_y = mm.y2();
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    if (picture.isNull())
        vb::Raise(481, QStringLiteral("Invalid picture"));
    begin();
    const QRectF mm(toMm(x), toMm(y), toMm(width), toMm(height));
    m_painter->drawImage(QRectF(device(mm.left(), mm.top()), device(mm.right(), mm.bottom())), picture);
    PrinterCall call;
    call.kind = PrinterCall::Kind::Picture;
    call.rect = mm;
    m_calls.push_back(call);
}

void Printer::NewPage()
{
    begin();
    applyPageLayout();
    m_printer->newPage();
    m_x = m_y = 0;
    PrinterCall call;
    call.kind = PrinterCall::Kind::NewPage;
    m_calls.push_back(call);
}

void Printer::EndDoc()
{
    m_x = m_y = 0;
    if (!m_painter)
        return;
    m_painter->end();
    m_painter.reset();
    m_printer.reset();
    PrinterCall call;
    call.kind = PrinterCall::Kind::EndDoc;
    m_calls.push_back(call);
    if (m_device == pdfDeviceName() && m_pdfChosenByUs)
        os::OpenWithDesktop(m_lastPdfFile);
}

void Printer::KillDoc()
{
    m_x = m_y = 0;
    if (!m_painter)
        return;
    m_printer->abort();
    m_painter->end();
    m_painter.reset();
    m_printer.reset();
    if (m_device == pdfDeviceName())
        QFile::remove(m_lastPdfFile);
}

}  // namespace printer
