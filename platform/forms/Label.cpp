#include "platform/forms/Label.h"

#include "platform/forms/QtBridge.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

namespace forms {

namespace {

// A run of blanks inside a caption, between two words: the original's
// captions push what follows it onto the next line with it.
const QRegularExpression& blankRun()
{
    static const QRegularExpression run(QStringLiteral("(?<=\\S) {3,}(?=\\S)"));
    return run;
}

// Captions stand at the top of the label as in the original; a label lower
// than one line of its font (the Thai fonts are taller than the ones the
// layouts were drawn for) centres its line, so marks above and below the
// letters stay inside. A caption that does not fit one line of a wrapping
// label breaks its line where it holds a run of blanks, instead of
// showing the blanks as a gap within a line; the lines break between
// words elsewhere (Thai words as the word breaker finds them).
class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;
    Qt::Alignment horizontal = Qt::AlignLeft;
    QString caption;
    void placeText()
    {
        const int line = QFontMetrics(font()).height();
        const bool low = contentsRect().height() < line;
        setAlignment(horizontal | (low ? Qt::AlignVCenter : Qt::AlignTop));
    }
    void showCaption()
    {
        QString shown = caption;
        if (wordWrap() && shown.contains(blankRun())) {
            const QFontMetrics fm(font());
            const QRect room = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
            if (fm.horizontalAdvance(shown.trimmed()) > room.width()) {
                // Where the lines so broken neither fit the label nor take
                // as few lines as the caption wrapped as words, the blanks
                // close up to one instead.
                QString broken = shown;
                broken.replace(blankRun(), QStringLiteral("\n"));
                QString closed = shown;
                closed.replace(blankRun(), QStringLiteral(" "));
                const auto height = [&](const QString& text) {
                    return fm.boundingRect(QRect(0, 0, std::max(room.width(), 1), 1 << 20),
                                           int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), text)
                        .height();
                };
                shown = height(broken) <= std::max(room.height(), height(closed)) ? broken : closed;
            }
        }
        if (shown != text())
            setText(shown);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        placeText();
        showCaption();
    }
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) {
            placeText();
            showCaption();
        }
    }
};

}  // namespace

Label::Label(Container& container, const QString& name) : Control(container, name)
{
    auto* label = new LabelWidget(parentWidget());
    label->setTextFormat(Qt::PlainText);
    // Without AutoSize a caption wider than the label breaks onto more lines.
    label->setWordWrap(true);
    label->placeText();
    attach(label);
}

QString Label::Caption() const
{
    return static_cast<LabelWidget*>(widget())->caption;
}

void Label::setCaption(const QString& caption)
{
    auto* label = static_cast<LabelWidget*>(widget());
    label->caption = caption;
    label->setText(caption);
    label->showCaption();
    if (m_autoSize)
        fitToCaption();
}

void Label::setAlignment(int alignment)
{
    m_alignment = alignment;
    applyAlignment();
}

void Label::applyAlignment()
{
    Qt::Alignment a = Qt::AlignLeft;
    if (m_alignment == vbRightJustify)
        a = Qt::AlignRight;
    else if (m_alignment == vbCenter)
        a = Qt::AlignHCenter;
    auto* label = static_cast<LabelWidget*>(widget());
    label->horizontal = a;
    label->placeText();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    static_cast<QLabel*>(widget())->setWordWrap(!on || m_wordWrap);
    static_cast<LabelWidget*>(widget())->showCaption();
    if (on)
        fitToCaption();
}

void Label::fitToCaption()
{
    auto* label = static_cast<QLabel*>(widget());
    label->adjustSize();
    const QSize hint = label->sizeHint();
    const int width = pixelsToTwips(hint.width());
    const int height = pixelsToTwips(hint.height());
    int left = Left();
    if (m_alignment == vbRightJustify)
        left = Left() + Width() - width;
    else if (m_alignment == vbCenter)
        left = Left() + (Width() - width) / 2;
    Move(left, Top(), width, height);
}

void Label::setBorderStyle(int style)
{
    m_borderStyle = style;
    auto* label = static_cast<LabelWidget*>(widget());
    label->setFrameStyle(style ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    label->placeText();
}

void Label::setBackStyle(int style)
{
    m_backStyle = style;
    applyColors();
}

void Label::setWordWrap(bool on)
{
    m_wordWrap = on;
    static_cast<QLabel*>(widget())->setWordWrap(on || !m_autoSize);
    static_cast<LabelWidget*>(widget())->showCaption();
    if (m_autoSize)
        fitToCaption();
}

void Label::applyColors()
{
    Control::applyColors();
    if (widget() && m_backStyle == 0)
        widget()->setAutoFillBackground(false);
}

bool Label::onMouseRelease(int button, int shift, float x, float y)
{
    Control::onMouseRelease(button, shift, x, y);
    if (button == vbLeftButton && widget()->rect().contains(twipsToPixels(x), twipsToPixels(y)))
        Click();
    return false;
}

}  // namespace forms
