#pragma once

#include "platform/printer/PrinterCall.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace printer {

// The printer object of the windows that draw straight onto paper (cheques
// and their test outlines). A device is chosen by its exact name among the
// installed printers; besides them there is always the PDF target, which
// writes the page to a file. Settings keep the order the code gives them;
// the document begins at the first thing drawn and ends with EndDoc.
//
// Coordinates are in the scale mode's unit (twips until set; 6 for
// millimetres) from the printable area's top-left corner. A step that
// cannot be done raises a vb::Error, so that code skipping failed steps
// goes on with the next.
class Printer {
public:
    static constexpr int vbPRORPortrait = 1;
    static constexpr int vbPRORLandscape = 2;
    static constexpr int vbTwips = 1;
    static constexpr int vbPoints = 2;
    static constexpr int vbPixels = 3;
    static constexpr int vbInches = 5;
    static constexpr int vbMillimeters = 6;
    static constexpr int vbCentimeters = 7;

    // The device name of the PDF target.
    static QString pdfDeviceName();
    // The installed printers in the system's order, then the PDF target.
    static QStringList DeviceNames();
    // The program's printer: the system's default printer (the PDF target
    // when none is installed) until code chooses another.
    static Printer& current();

    // Draws with an original font name: the program installs the forms
    // layer's substitution table here at start (this layer lies below it).
    using FontResolver = std::function<QFont(const QString& name, double points, bool bold,
                                             bool italic, bool underline)>;
    static void setFontResolver(FontResolver resolver);

    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    QString DeviceName() const { return m_device; }
    // Makes the printer of exactly this name (letter case included) the
    // device; false and no change when there is none. Not while a
    // document is open.
    bool selectDevice(const QString& deviceName);
    // Where the PDF target writes; empty: a new file in the documents
    // folder, shown with the desktop once written.
    void setPdfFile(const QString& path) { m_pdfFile = path; }
    QString pdfFile() const { return m_pdfFile; }
    QString lastPdfFile() const { return m_lastPdfFile; }

    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);  // raises 380 for other than 1 and 2
    int ScaleMode() const { return m_scaleMode; }
    void setScaleMode(int mode);  // raises 380 for a mode without a fixed unit
    int PaperSize() const { return m_paperCode; }
    // A code without a fixed size (a custom continuous form) prints on the
    // paper the printer is set to; raises 380 for a number that is no paper code.
    void setPaperSize(int code);
    // The printable area in the scale mode's unit.
    double ScaleWidth() const;
    double ScaleHeight() const;

    double CurrentX() const { return fromMm(m_x); }
    void setCurrentX(double x) { m_x = toMm(x); }
    double CurrentY() const { return fromMm(m_y); }
    void setCurrentY(double y) { m_y = toMm(y); }

    QString FontName() const { return m_fontName; }
    void setFontName(const QString& name);  // raises 380 for an empty name
    double FontSize() const { return m_fontSize; }
    void setFontSize(double points);  // raises 380 outside 1 to 2048
    bool FontBold() const { return m_bold; }
    void setFontBold(bool bold) { m_bold = bold; }
    bool FontItalic() const { return m_italic; }
    void setFontItalic(bool italic) { m_italic = italic; }
    bool FontUnderline() const { return m_underline; }
    void setFontUnderline(bool underline) { m_underline = underline; }
    // Line width in pixels of a 96-dpi screen, so a line on paper looks as
    // it did in a preview (1 is about 0.26 mm).
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int width);

    // Writes one line of text in black, its top-left corner at the current
    // position; then the position goes to the left edge of the next line.
    void Print(const QString& text);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    void Line(double x1, double y1, double x2, double y2, const QColor& color = Qt::black);
    // The picture stretched to the box.
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);
    void NewPage();
    // Ends the document and sends it (the PDF target writes its file).
    void EndDoc();
    // Ends the document without sending it.
    void KillDoc();
    bool documentOpen() const { return m_painter != nullptr; }

    // What was drawn since the document began (kept after EndDoc until the next).
    const std::vector<PrinterCall>& calls() const { return m_calls; }

private:
    double toMm(double value) const;
    double fromMm(double mm) const;
    QFont font() const;
    void begin();
    void applyPageLayout();
    QPointF device(double xMm, double yMm) const;
    QSizeF printableMm() const;
    QSizeF paperMm() const;

    QString m_device;
    QString m_pdfFile;
    QString m_lastPdfFile;
    bool m_pdfChosenByUs = false;
    int m_orientation = vbPRORPortrait;
    int m_scaleMode = vbTwips;
    int m_paperCode = 9;
    double m_x = 0;  // millimetres
    double m_y = 0;
    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 10;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    int m_drawWidth = 1;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::vector<PrinterCall> m_calls;
};

}  // namespace printer
