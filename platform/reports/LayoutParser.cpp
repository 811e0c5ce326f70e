/*
 * Turns the text of a report layout into a Layout, or raises an error that names the source and
 * the line. The text passes through three steps: expand unrolls the repeat blocks into a flat list
 * of statements, using substitute and tokenize on one line at a time; statement takes them in
 * order and fills m_layout; buildIndex then checks the names. Order matters in the text: the
 * version line comes first, objects go to the latest section, and a font or style affects only the
 * statements below it. readFile loads a file and hands its text to parse.
 */
#include "platform/reports/LayoutParser.h"

#include "platform/os/PaperSize.h"
#include "platform/vb/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointF>
#include <QRegularExpression>

namespace reports {

namespace {

// fail raises this number, the same one Layout::buildIndex uses for a name used twice, so a caller
// can treat both as a bad layout.
constexpr int BadLayout = 321;

// A key=value token has both parts, the key in lower case and the value as written. quoted tells
// the text "12" from the number 12, and a quoted word from a name or a flag.
struct Token {
    QString key;  // empty for a bare word or a quoted text
    QString value;
    bool quoted = false;
};

// One statement after the repeat blocks are unrolled: its tokens, the line
// it came from and the offset its repeat adds to every position.
struct Statement {
    // The copies a repeat makes of one line share this number, so an error in one of them points
    // at the line as written.
    int line = 0;
    QList<Token> tokens;
    QPointF offset;
};

struct RawLine {
    int number;
    QString text;
};

// Holds the state of a single parse: the layout grows in m_layout and is not reset, so each text
// needs its own Parser.
class Parser {
public:
    Parser(QString source, QString folder) : m_source(std::move(source)), m_folder(std::move(folder)) {}

    Layout run(const QString& text);

private:
    // Declared as not returning, so blockEnd and lineStyle can end on it without a return value,
    // and code after a failed check does not run.
    [[noreturn]] void fail(int line, const QString& message) const
    {
        vb::Raise(BadLayout, QStringLiteral("%1 line %2: %3").arg(m_source).arg(line).arg(message));
    }

    QList<Token> tokenize(const QString& text, int line) const;
    QString substitute(const QString& text, const QHash<QString, int>& vars) const;
    void expand(const QList<RawLine>& lines, int from, int to, const QHash<QString, int>& vars,
                QPointF offset, QList<Statement>& out) const;
    int blockEnd(const QList<RawLine>& lines, int from, int to) const;

    void statement(const Statement& st);
    void pageStatement(const Statement& st);
    void sectionStatement(const Statement& st);
    PageCondition pageCondition(const QString& word, int line);
    void objectStatement(const Statement& st, ObjectKind kind);
    void attribute(ReportObject& obj, const Token& t, int line);

    double number(const QString& text, int line) const;
    double percentage(const QString& text, const QString& word, int line) const;
    QColor colour(const QString& text, int line) const;
    LineStyle lineStyle(const QString& text, int line) const;

    QString m_source;
    QString m_folder;
    Layout m_layout;
    // Maps a style's name in lower case to its attribute tokens, which stay unread until an object
    // uses the style.
    QHash<QString, QList<Token>> m_styles;
    // Set by the version line; until then statement accepts nothing else.
    bool m_sawVersion = false;
};

// Splits at white space outside quotes: `align=right` becomes a key and a value, `"Total"` a
// quoted text without a key, `bold` a bare word. A line that is blank or holds only a comment
// gives an empty list.
QList<Token> Parser::tokenize(const QString& text, int line) const
{
    QList<Token> tokens;
    const int n = int(text.size());
    int i = 0;
    // Starts on the opening quote and leaves i just past the closing one. A backslash takes the
    // next character as it stands, so a quote or a backslash can be part of the text; only \n is
    // different and becomes a line break.
    auto readQuoted = [&](QString& out) {
        ++i;  // the opening quote
        while (i < n) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('\\') && i + 1 < n) {
                const QChar e = text.at(i + 1);
                out += e == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : e;
                i += 2;
                continue;
            }
            if (c == QLatin1Char('"')) {
                ++i;
                return;
            }
            out += c;
            ++i;
        }
        fail(line, QStringLiteral("a quoted text is not closed"));
    };
    while (i < n) {
        if (text.at(i).isSpace()) {
            ++i;
            continue;
        }
        // Tested only where a token starts, so `color=#ff0000` keeps its value instead of losing
        // it as a comment.
        if (text.at(i) == QLatin1Char('#'))
            break;  // a comment to the end of the line
        Token t;
        if (text.at(i) == QLatin1Char('"')) {
            t.quoted = true;
            readQuoted(t.value);
        } else {
            QString word;
            while (i < n && !text.at(i).isSpace()) {
                // Only the first = that follows a character splits the word: `source=a=b` gives
                // the key source and the value a=b.
                if (text.at(i) == QLatin1Char('=') && !word.isEmpty() && t.key.isEmpty()) {
                    t.key = word.toLower();
                    word.clear();
                    ++i;
                    // A quote right after the = opens a value that may hold spaces, and its
                    // closing quote ends the token.
                    if (i < n && text.at(i) == QLatin1Char('"')) {
                        t.quoted = true;
                        readQuoted(word);
                        break;
                    }
                    continue;
                }
                word += text.at(i);
                ++i;
            }
            t.value = word;
        }
        tokens << t;
    }
    return tokens;
}

// "{i}", "{i+14}" and "{i-1}" take the value of a repeat's variable; braces
// around any other name stay as written (specials use "{page}").
QString Parser::substitute(const QString& text, const QHash<QString, int>& vars) const
{
    if (vars.isEmpty() || !text.contains(QLatin1Char('{')))
        return text;
    static const QRegularExpression re(QStringLiteral("\\{([A-Za-z_]\\w*)\\s*(?:([+-])\\s*(\\d+))?\\}"));
    QString out;
    qsizetype last = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const auto var = vars.constFind(m.captured(1));
        // last stays where it was, so the untouched braces are copied later, with the text before
        // the next replaced match or with the tail after the loop.
        if (var == vars.constEnd())
            continue;
        int value = *var;
        // With i at 3, "{i+14}" gives 17 and "{i-1}" gives 2.
        if (!m.captured(2).isEmpty())
            value += (m.captured(2) == QLatin1String("-") ? -1 : 1) * m.captured(3).toInt();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QString::number(value);
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

// Finds the end that closes the repeat whose body starts at `from`. An inner repeat raises depth
// and its end lowers it again; an end met at depth 0 is the one sought. Only the first word of a
// line is looked at, ignoring case, because the body has not been tokenized yet.
int Parser::blockEnd(const QList<RawLine>& lines, int from, int to) const
{
    int depth = 0;
    for (int k = from; k < to; ++k) {
        const QString line = lines[k].text.trimmed();
        const QString first = line.left(line.indexOf(QRegularExpression(QStringLiteral("\\s")))).toLower();
        if (first == QLatin1String("repeat"))
            ++depth;
        else if (first == QLatin1String("end") && depth-- == 0)
            return k;
    }
    // `from` is the first line of the body, so from - 1 is the repeat line itself, where the
    // message has to point.
    fail(lines[from - 1].number, QStringLiteral("repeat has no end"));
}

// Works through the lines from `from` up to but not including `to`, and calls itself for each pass
// of a repeat's body, so repeats can nest. vars holds the variables of the repeats around these
// lines, and offset the sum of their shifts.
void Parser::expand(const QList<RawLine>& lines, int from, int to, const QHash<QString, int>& vars,
                    QPointF offset, QList<Statement>& out) const
{
    for (int k = from; k < to; ++k) {
        const RawLine& raw = lines[k];
        // Variables are put in before the line is split, so they work inside names, numbers and
        // quoted texts, and in the range of an inner repeat, as in `repeat j=1..{i}`.
        const QList<Token> tokens = tokenize(substitute(raw.text, vars), raw.number);
        if (tokens.isEmpty())
            continue;
        const QString word = tokens.first().key.isEmpty() ? tokens.first().value.toLower() : QString();
        // The end of a proper repeat is skipped together with its body, so one met here has
        // nothing to close.
        if (word == QLatin1String("end"))
            fail(raw.number, QStringLiteral("end without repeat"));
        if (word != QLatin1String("repeat")) {
            out << Statement{raw.number, tokens, offset};
            continue;
        }
        // repeat i=1..6 dx=0 dy=21.5
        if (tokens.size() < 2 || tokens[1].key.isEmpty())
            fail(raw.number, QStringLiteral("repeat needs a variable and a range: repeat i=1..6"));
        static const QRegularExpression range(QStringLiteral("^(-?\\d+)\\.\\.(-?\\d+)$"));
        const auto m = range.match(tokens[1].value);
        if (!m.hasMatch())
            fail(raw.number, QStringLiteral("repeat range \"%1\" is not first..last").arg(tokens[1].value));
        // A range such as 3..1 makes no pass: the body is left out, but its end is still required.
        const int first = m.captured(1).toInt();
        const int last = m.captured(2).toInt();
        QPointF step;
        for (int t = 2; t < tokens.size(); ++t) {
            if (tokens[t].key == QLatin1String("dx"))
                step.setX(number(tokens[t].value, raw.number));
            else if (tokens[t].key == QLatin1String("dy"))
                step.setY(number(tokens[t].value, raw.number));
            else
                fail(raw.number, QStringLiteral("repeat takes only dx= and dy="));
        }
        const int end = blockEnd(lines, k + 1, to);
        for (int v = first; v <= last; ++v) {
            // Each pass works on a copy, so an inner repeat may reuse a variable's name: its value
            // hides the outer one within its own body and is gone afterwards.
            QHash<QString, int> inner = vars;
            inner.insert(tokens[1].key, v);
            // The first pass is not shifted. With `repeat i=1..6 dy=21.5` the pass for 3 moves
            // down by 21.5 * 2 = 43, on top of the shift of the repeats around it.
            expand(lines, k + 1, end, inner, offset + step * (v - first), out);
        }
        // Jumps to the end line, which the loop's own ++k then steps over.
        k = end;
    }
}

// All repeats are unrolled before the first statement is carried out, so an unclosed quote further
// down is reported ahead of a wrong version line at the top.
Layout Parser::run(const QString& text)
{
    m_layout.source = m_source;
    m_layout.folder = m_folder;
    QList<RawLine> lines;
    const QStringList split = text.split(QLatin1Char('\n'));
    for (int k = 0; k < split.size(); ++k) {
        QString t = split[k];
        if (t.endsWith(QLatin1Char('\r')))
            t.chop(1);
        lines << RawLine{k + 1, t};
    }
    QList<Statement> statements;
    expand(lines, 0, int(lines.size()), {}, QPointF(), statements);
    for (const Statement& st : statements)
        statement(st);
    // Reached without a version only when the text holds no statement at all, since statement
    // refuses any other first line.
    if (!m_sawVersion)
        fail(1, QStringLiteral("not a report layout (it must begin with \"layout 1\")"));
    if (m_layout.sections.empty())
        fail(int(lines.size()), QStringLiteral("the layout has no section"));
    // Needs the finished sections, because names can clash across them and the references it
    // stores are positions in them.
    m_layout.buildIndex();
    return m_layout;
}

// The first word, ignoring case, picks the handler. A quoted head, or one written as key=value,
// leaves word empty, so it matches nothing and is refused.
void Parser::statement(const Statement& st)
{
    const Token& head = st.tokens.first();
    const QString word = head.key.isEmpty() && !head.quoted ? head.value.toLower() : QString();
    // The first statement has to be `layout 1`. Once that has passed, a second layout line is
    // refused as an unknown statement.
    if (!m_sawVersion) {
        if (word != QLatin1String("layout"))
            fail(st.line, QStringLiteral("not a report layout (it must begin with \"layout 1\")"));
        if (st.tokens.size() != 2 || st.tokens[1].value != QLatin1String("1"))
            fail(st.line, QStringLiteral("this program reads layouts of version 1"));
        m_sawVersion = true;
        return;
    }
    if (word == QLatin1String("title")) {
        if (st.tokens.size() != 2)
            fail(st.line, QStringLiteral("title takes one quoted text"));
        m_layout.title = st.tokens[1].value;
    } else if (word == QLatin1String("page")) {
        pageStatement(st);
    } else if (word == QLatin1String("margins")) {
        QList<double> m;
        for (int k = 1; k < st.tokens.size(); ++k)
            m << number(st.tokens[k].value, st.line);
        // One number stands for all four sides: `margins 10` is read as 10 10 10 10.
        if (m.size() == 1)
            m = {m[0], m[0], m[0], m[0]};
        if (m.size() != 4)
            fail(st.line, QStringLiteral("margins takes left, top, right and bottom"));
        m_layout.page.setMargins(QMarginsF(m[0], m[1], m[2], m[3]));
    } else if (word == QLatin1String("shrink")) {
        // This, narrow and smallest stay in the layout and are looked up when a text is fitted.
        // Unlike the font, which is copied into each object, they therefore reach objects above
        // this line too.
        if (st.tokens.size() != 2)
            fail(st.line, QStringLiteral("shrink takes the smallest percentage a text shrinks to, as 70"));
        m_layout.shrinkFloor = percentage(st.tokens[1].value, QStringLiteral("shrink"), st.line);
    } else if (word == QLatin1String("narrow")) {
        if (st.tokens.size() != 2)
            fail(st.line, QStringLiteral("narrow takes the narrowest percentage of its width a text is drawn at, as 60"));
        m_layout.narrowest = percentage(st.tokens[1].value, QStringLiteral("narrow"), st.line);
    } else if (word == QLatin1String("smallest")) {
        if (st.tokens.size() != 2)
            fail(st.line, QStringLiteral("smallest takes the size in points no text shrinks below, as 8"));
        m_layout.smallestSize = number(st.tokens[1].value, st.line);
    } else if (word == QLatin1String("font")) {
        // A scratch object lets attribute read words such as bold by the same rules as an object's
        // own. It starts from the current font, so a bold set by an earlier font line carries over
        // unless `regular` clears it.
        ReportObject probe;
        probe.font = m_layout.font;
        if (st.tokens.size() < 3 || !st.tokens[1].quoted)
            fail(st.line, QStringLiteral("font takes a quoted face name and a size"));
        probe.font.family = st.tokens[1].value;
        probe.font.size = number(st.tokens[2].value, st.line);
        for (int k = 3; k < st.tokens.size(); ++k)
            attribute(probe, st.tokens[k], st.line);
        m_layout.font = probe.font;
    } else if (word == QLatin1String("style")) {
        if (st.tokens.size() < 2 || !st.tokens[1].key.isEmpty())
            fail(st.line, QStringLiteral("style takes a name and attributes"));
        // The tokens are checked only when an object applies them. A second style of the same name
        // replaces the first for the objects below it.
        m_styles.insert(st.tokens[1].value.toLower(), st.tokens.mid(2));
    } else if (word == QLatin1String("section")) {
        sectionStatement(st);
    } else {
        static const QHash<QString, ObjectKind> kinds{
            {QStringLiteral("text"), ObjectKind::Text},       {QStringLiteral("field"), ObjectKind::Field},
            {QStringLiteral("special"), ObjectKind::Special}, {QStringLiteral("sum"), ObjectKind::Sum},
            {QStringLiteral("count"), ObjectKind::Count},     {QStringLiteral("line"), ObjectKind::Line},
            {QStringLiteral("box"), ObjectKind::Box},         {QStringLiteral("ellipse"), ObjectKind::Ellipse},
            {QStringLiteral("charbox"), ObjectKind::CharBox}, {QStringLiteral("picture"), ObjectKind::Picture},
            {QStringLiteral("tick"), ObjectKind::Tick},
        };
        const auto kind = kinds.constFind(word);
        if (kind == kinds.constEnd())
            fail(st.line, QStringLiteral("unknown statement \"%1\"").arg(head.value));
        objectStatement(st, *kind);
    }
}

// Applies the words one after another, so paper and orientation may come in either order, as in
// `page a4 landscape`. A paper missing from the table is given as width by height, as 210x297.
void Parser::pageStatement(const Statement& st)
{
    static const QHash<QString, int> named{
        {QStringLiteral("a3"), os::PaperCode::A3},         {QStringLiteral("a4"), os::PaperCode::A4},
        {QStringLiteral("a5"), os::PaperCode::A5},         {QStringLiteral("b5"), os::PaperCode::B5},
        {QStringLiteral("letter"), os::PaperCode::Letter}, {QStringLiteral("legal"), os::PaperCode::Legal},
    };
    static const QRegularExpression wxh(QStringLiteral("^(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)$"));
    for (int k = 1; k < st.tokens.size(); ++k) {
        const QString v = st.tokens[k].value.toLower();
        if (v == QLatin1String("portrait")) {
            m_layout.page.setLandscape(false);
        } else if (v == QLatin1String("landscape")) {
            m_layout.page.setLandscape(true);
        } else if (named.contains(v)) {
            m_layout.page.setPaperCode(named.value(v));
        } else if (const auto m = wxh.match(v); m.hasMatch()) {
            m_layout.page.setPaperSize(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
        } else {
            fail(st.line, QStringLiteral("unknown paper \"%1\"").arg(st.tokens[k].value));
        }
    }
}

// Reads the whole line first and checks the attributes against the kind and each other afterwards,
// so their order does not matter.
void Parser::sectionStatement(const Statement& st)
{
    if (st.tokens.size() < 2)
        fail(st.line, QStringLiteral("section needs a kind"));
    const auto kind = Section::kindFromName(st.tokens[1].value);
    if (!kind || !st.tokens[1].key.isEmpty())
        fail(st.line, QStringLiteral("unknown section kind \"%1\"").arg(st.tokens[1].value));
    Section s;
    s.kind = *kind;
    s.sourceLine = st.line;
    // The default name counts from 1, so the third section is Section3 unless name= replaces it.
    // Another section given that name would make buildIndex raise.
    s.name = QStringLiteral("Section%1").arg(m_layout.sections.size() + 1);
    bool hasHeight = false;
    for (int k = 2; k < st.tokens.size(); ++k) {
        const Token& t = st.tokens[k];
        // Stays empty for a key=value token, so `atbottom=1` matches no flag and is refused.
        const QString flag = t.key.isEmpty() ? t.value.toLower() : QString();
        if (t.key == QLatin1String("name")) {
            s.name = t.value;
        } else if (t.key == QLatin1String("height")) {
            s.height = number(t.value, st.line);
            // height=0 is accepted, so a separate flag is needed to tell it from a missing height.
            hasHeight = true;
        } else if (t.key == QLatin1String("field")) {
            s.groupField = t.value;
        } else if (flag == QLatin1String("suppress")) {
            s.suppress = true;
        } else if (flag == QLatin1String("newpagebefore")) {
            s.newPageBefore = true;
        } else if (flag == QLatin1String("newpageafter")) {
            s.newPageAfter = true;
        } else if (flag == QLatin1String("atbottom")) {
            s.atBottom = true;
        } else if (flag == QLatin1String("portrait")) {
            s.orientation = Orientation::Portrait;
        } else if (flag == QLatin1String("landscape")) {
            s.orientation = Orientation::Landscape;
        } else if (t.key == QLatin1String("pages")) {
            s.pages = pageCondition(t.value, st.line);
        } else {
            fail(st.line, QStringLiteral("unknown section attribute \"%1\"").arg(t.key.isEmpty() ? t.value : t.key));
        }
    }
    if (!hasHeight)
        fail(st.line, QStringLiteral("section needs height="));
    // Layout::groupFields collects this field from the group sections, so an empty one would turn
    // into a group without a field.
    const bool grouped = s.kind == SectionKind::GroupHeader || s.kind == SectionKind::GroupFooter;
    if (grouped && s.groupField.isEmpty())
        fail(st.line, QStringLiteral("a group section needs field="));
    if (!grouped && !s.groupField.isEmpty())
        fail(st.line, QStringLiteral("only group sections take field="));
    if (s.atBottom && s.kind != SectionKind::GroupFooter && s.kind != SectionKind::ReportFooter)
        fail(st.line, QStringLiteral("only group and report footers take atbottom"));
    if (s.pages != PageCondition::Every && s.kind != SectionKind::PageFooter)
        fail(st.line, QStringLiteral("only page footers take pages="));
    // Page headers and footers print on pages laid either way.
    if (s.orientation != Orientation::Layout
        && (s.kind == SectionKind::PageHeader || s.kind == SectionKind::PageFooter))
        fail(st.line, QStringLiteral("page headers and footers take the page's orientation"));
    // Objects on the lines below belong to this section, as objectStatement adds to the last one.
    m_layout.sections.push_back(std::move(s));
}

// `all` gives Every, the one value that sectionStatement lets through on sections other than page
// footers.
PageCondition Parser::pageCondition(const QString& word, int line)
{
    static const QHash<QString, PageCondition> conditions{
        {QStringLiteral("all"), PageCondition::Every},
        {QStringLiteral("last"), PageCondition::Last},
        {QStringLiteral("notlast"), PageCondition::NotLast},
        {QStringLiteral("grouplast"), PageCondition::GroupLast},
        {QStringLiteral("notgrouplast"), PageCondition::NotGroupLast},
    };
    const auto found = conditions.constFind(word.toLower());
    if (found == conditions.constEnd())
        fail(line, QStringLiteral("unknown pages \"%1\" (all, last, notlast, grouplast, notgrouplast)").arg(word));
    return *found;
}

// Reads a fixed order: the kind, an optional name, four numbers, then attributes in free order.
// The checks that belong to one kind come last, because they depend on the attributes.
void Parser::objectStatement(const Statement& st, ObjectKind kind)
{
    if (m_layout.sections.empty())
        fail(st.line, QStringLiteral("objects belong to a section: put a section line first"));
    ReportObject obj;
    obj.kind = kind;
    obj.sourceLine = st.line;
    // A copy of the font in force at this line, which the object's attributes may then change.
    obj.font = m_layout.font;
    // Set before the attributes are read, so align= and valign= can still change it.
    if (kind == ObjectKind::CharBox || kind == ObjectKind::Tick)
        obj.align = Qt::AlignHCenter | Qt::AlignVCenter;

    int k = 1;
    // A bare word that is not a number is the name: `text Total 10 20 30 5` is named Total, while
    // `text 10 20 30 5` has no name and leaves k on its first number.
    if (k < st.tokens.size() && st.tokens[k].key.isEmpty() && !st.tokens[k].quoted) {
        bool isNumber = false;
        st.tokens[k].value.toDouble(&isNumber);
        if (!isNumber)
            obj.name = st.tokens[k++].value;
    }
    double g[4];
    // The four numbers have to be bare and follow each other directly; after the loop k stands on
    // the first attribute.
    for (double& v : g) {
        if (k >= st.tokens.size() || !st.tokens[k].key.isEmpty() || st.tokens[k].quoted)
            fail(st.line, QStringLiteral("%1 needs four numbers: %2").arg(kindName(kind),
                     kind == ObjectKind::Line ? QStringLiteral("x1 y1 x2 y2") : QStringLiteral("x y width height")));
        v = number(st.tokens[k++].value, st.line);
    }
    const QPointF o = st.offset;
    if (kind == ObjectKind::Line) {
        obj.line = QLineF(g[0] + o.x(), g[1] + o.y(), g[2] + o.x(), g[3] + o.y());
        obj.rect = QRectF(obj.line.p1(), obj.line.p2()).normalized();
    } else {
        if (g[2] < 0 || g[3] < 0)
            fail(st.line, QStringLiteral("width and height cannot be negative"));
        // Only the corner moves with the offset; the size is the same in each copy of a repeat.
        obj.rect = QRectF(g[0] + o.x(), g[1] + o.y(), g[2], g[3]);
    }

    // Attributes of a named style first, so the object's own ones win.
    QList<Token> attrs;
    // Each style goes in front of what has been gathered so far, so where two styles set the same
    // attribute the first one named wins. A style cannot use another style, because attribute
    // knows no such key and refuses it.
    for (int a = k; a < st.tokens.size(); ++a) {
        if (st.tokens[a].key == QLatin1String("style")) {
            const auto style = m_styles.constFind(st.tokens[a].value.toLower());
            if (style == m_styles.constEnd())
                fail(st.line, QStringLiteral("unknown style \"%1\"").arg(st.tokens[a].value));
            attrs = *style + attrs;
        } else {
            attrs << st.tokens[a];
        }
    }
    // Later tokens override earlier ones: a size=12 from the style followed by the object's own
    // size=10 ends at 10.
    for (const Token& t : attrs)
        attribute(obj, t, st.line);
    // A caption names a value the user types: the form's own words, and
    // what the program counts and totals, take none.
    const bool typed = kind == ObjectKind::Text || kind == ObjectKind::Field || kind == ObjectKind::CharBox;
    if (!obj.caption.isEmpty() && !(typed && obj.isValue()))
        fail(st.line, QStringLiteral("only a text, field or char box the data or the code fills takes a caption"));

    switch (kind) {
    case ObjectKind::Field:
        // `field Amount 10 20 30 5` gets Amount as its source without a source=.
        if (obj.source.isEmpty())
            obj.source = obj.name;
        if (obj.source.isEmpty())
            fail(st.line, QStringLiteral("a field needs a name or source="));
        break;
    case ObjectKind::Sum:
        if (obj.source.isEmpty())
            fail(st.line, QStringLiteral("a sum needs source="));
        break;
    case ObjectKind::CharBox:
        if (obj.groups.isEmpty())
            fail(st.line, QStringLiteral("a charbox needs cells= or groups="));
        // cellNames holds just the pattern until here, and is turned into one name for each cell.
        // Cells count from 1, so "Text{cell+14}" on three cells gives Text15, Text16 and Text17.
        // It has to wait for the attributes to be read, because groups= may stand after cellnames=
        // on the line.
        if (!obj.cellNames.isEmpty()) {
            const QString pattern = obj.cellNames.first();
            obj.cellNames.clear();
            for (int c = 1; c <= obj.cellCount(); ++c)
                obj.cellNames << substitute(pattern, {{QStringLiteral("cell"), c}});
            // A pattern without {cell} gives the same name each time, which passes only for a char
            // box with a single cell.
            if (obj.cellNames.removeDuplicates() > 0)
                fail(st.line, QStringLiteral("cellnames must give each cell its own name, as in \"Text{cell+14}\""));
        }
        // One text for each cell, so a cell number found through the layout's index is valid here
        // as well.
        obj.cellTexts.resize(obj.cellCount());
        break;
    case ObjectKind::Picture:
        if (!obj.file.isEmpty()) {
            QString path = obj.file;
            // An absolute path, or one that begins with a colon and so names a Qt resource, is
            // used as written. Others are looked up in the layout's folder, unless no folder is
            // given.
            if (QFileInfo(path).isRelative() && !path.startsWith(QLatin1Char(':')) && !m_folder.isEmpty())
                path = m_folder + QLatin1Char('/') + path;
            QImage image(path);
            // The picture is read while parsing, so a missing or broken file is reported with its
            // line. A picture without file= is accepted and gets no image here.
            if (image.isNull())
                fail(st.line, QStringLiteral("picture file \"%1\" cannot be read").arg(obj.file));
            // Shared and read-only, so copies of the object can use the same image.
            obj.picture = std::make_shared<const QImage>(std::move(image));
        }
        break;
    default:
        break;
    }
    m_layout.sections.back().objects.push_back(std::move(obj));
}

// Applies one token: a quoted text, a bare flag or a key=value. Objects, the styles they use and
// the font statement all come through here, so a change to an attribute takes effect in each. It
// does not look at the object's kind; what depends on that is checked in objectStatement.
void Parser::attribute(ReportObject& obj, const Token& t, int line)
{
    // The last quoted text wins, so an object's own text replaces one that came with its style.
    if (t.key.isEmpty() && t.quoted) {
        obj.text = t.value;
        return;
    }
    const QString& v = t.value;
    if (t.key.isEmpty()) {
        // `regular` clears what a font line or a style has set, and `cangrow` brings wrap with it.
        // A bare `dash` turns the dash between groups on and leaves its length alone, while dash=
        // with a number sets both.
        const QString flag = v.toLower();
        if (flag == QLatin1String("bold"))
            obj.font.bold = true;
        else if (flag == QLatin1String("italic"))
            obj.font.italic = true;
        else if (flag == QLatin1String("underline"))
            obj.font.underline = true;
        else if (flag == QLatin1String("regular"))
            obj.font.bold = obj.font.italic = obj.font.underline = false;
        else if (flag == QLatin1String("wrap"))
            obj.wrap = true;
        else if (flag == QLatin1String("cangrow"))
            obj.canGrow = obj.wrap = true;
        else if (flag == QLatin1String("suppress"))
            obj.suppress = true;
        else if (flag == QLatin1String("number"))
            obj.numeric = true;
        else if (flag == QLatin1String("extend"))
            obj.extend = true;
        else if (flag == QLatin1String("dash"))
            obj.groupDash = true;
        else if (flag == QLatin1String("box"))
            obj.tickBox = true;
        else if (flag == QLatin1String("keepaspect"))
            obj.keepAspect = true;
        else
            fail(line, QStringLiteral("unknown word \"%1\"").arg(v));
        return;
    }
    const QString& key = t.key;
    if (key == QLatin1String("font")) {
        obj.font.family = v;
    } else if (key == QLatin1String("size")) {
        obj.font.size = number(v, line);
        if (obj.font.size <= 0)
            fail(line, QStringLiteral("a font size must be above 0"));
    } else if (key == QLatin1String("align")) {
        const QString a = v.toLower();
        Qt::Alignment h;
        if (a == QLatin1String("left"))
            h = Qt::AlignLeft;
        else if (a == QLatin1String("center") || a == QLatin1String("centre"))
            h = Qt::AlignHCenter;
        else if (a == QLatin1String("right"))
            h = Qt::AlignRight;
        else if (a == QLatin1String("justify"))
            h = Qt::AlignJustify;
        else
            fail(line, QStringLiteral("align is left, center, right or justify"));
        // The mask keeps the vertical half, so align= and valign= can come in either order without
        // undoing each other.
        obj.align = (obj.align & Qt::AlignVertical_Mask) | h;
    } else if (key == QLatin1String("valign")) {
        const QString a = v.toLower();
        Qt::Alignment vert;
        if (a == QLatin1String("top"))
            vert = Qt::AlignTop;
        else if (a == QLatin1String("middle") || a == QLatin1String("center"))
            vert = Qt::AlignVCenter;
        else if (a == QLatin1String("bottom"))
            vert = Qt::AlignBottom;
        else
            fail(line, QStringLiteral("valign is top, middle or bottom"));
        obj.align = (obj.align & Qt::AlignHorizontal_Mask) | vert;
    } else if (key == QLatin1String("shrink")) {
        obj.shrinkFloor = percentage(v, QStringLiteral("shrink"), line);
    } else if (key == QLatin1String("narrow")) {
        obj.narrowest = percentage(v, QStringLiteral("narrow"), line);
    } else if (key == QLatin1String("rotate")) {
        // Compared as text, so `90.0` is refused and toInt below cannot fail.
        if (v != QLatin1String("0") && v != QLatin1String("90") && v != QLatin1String("270"))
            fail(line, QStringLiteral("rotate is 0, 90 or 270"));
        obj.rotation = v.toInt();
    } else if (key == QLatin1String("color")) {
        // Also sets the pen, which has no colour key of its own.
        obj.color = colour(v, line);
        obj.pen.color = obj.color;
    } else if (key == QLatin1String("source")) {
        obj.source = v;
    } else if (key == QLatin1String("format")) {
        obj.format = v;
    } else if (key == QLatin1String("omit")) {
        if (v.trimmed().isEmpty())
            fail(line, QStringLiteral("omit names the form's word a value leaves out: it cannot be empty"));
        obj.omitLeading = v.trimmed();
    } else if (key == QLatin1String("caption")) {
        // simplified turns inner runs of white space, line breaks included, into single spaces, so
        // the caption stays on one line.
        obj.caption = v.simplified();
        if (obj.caption.isEmpty())
            fail(line, QStringLiteral("caption names the box the value is typed in: it cannot be empty"));
    } else if (key == QLatin1String("cents")) {
        obj.centsWidth = number(v, line);
        if (obj.centsWidth <= 0)
            fail(line, QStringLiteral("cents must be a width above 0"));
        // A cents width implies a numeric value, so the `number` flag need not be written as well.
        obj.numeric = true;
    } else if (key == QLatin1String("width")) {
        obj.pen.width = number(v, line);
    } else if (key == QLatin1String("stroke")) {
        obj.pen.style = lineStyle(v, line);
    } else if (key == QLatin1String("fill")) {
        obj.fill = colour(v, line);
    } else if (key == QLatin1String("radius")) {
        obj.radius = number(v, line);
    } else if (key == QLatin1String("dash")) {
        obj.groupDash = true;
        obj.dashLength = number(v, line);
    } else if (key == QLatin1String("cells")) {
        // The short form for a single group: cells=13 stores the list {13}.
        const int n = int(number(v, line));
        if (n < 1)
            fail(line, QStringLiteral("cells must be 1 or more"));
        obj.groups = {n};
    } else if (key == QLatin1String("groups")) {
        // 1-4-5-2-1 gives five groups with 13 cells in all. The list is emptied first, so an
        // object's own groups replace those of its style instead of adding to them. An empty part,
        // as in 4--5, is no number and is refused.
        obj.groups.clear();
        for (const QString& part : v.split(QLatin1Char('-'))) {
            bool ok = false;
            const int n = part.toInt(&ok);
            if (!ok || n < 1)
                fail(line, QStringLiteral("groups are cell counts joined by \"-\", as 1-4-5-2-1"));
            obj.groups << n;
        }
        // Where several groups have no gap set, 1.5 is used; a gap= further along the line still
        // replaces it.
        if (obj.gap == 0 && obj.groups.size() > 1)
            obj.gap = 1.5;
    } else if (key == QLatin1String("gap")) {
        obj.gap = number(v, line);
    } else if (key == QLatin1String("lines")) {
        obj.formLines = int(number(v, line));
        if (obj.formLines < 1)
            fail(line, QStringLiteral("lines must be 1 or more"));
    } else if (key == QLatin1String("indent")) {
        obj.indent = number(v, line);
    } else if (key == QLatin1String("divider")) {
        obj.divider = lineStyle(v, line);
    } else if (key == QLatin1String("cellnames")) {
        // Only the pattern for now; objectStatement makes the real names from it once the number
        // of cells is known.
        obj.cellNames = QStringList{v};
    } else if (key == QLatin1String("blanks")) {
        if (v.toLower() != QLatin1String("skip") && v.toLower() != QLatin1String("keep"))
            fail(line, QStringLiteral("blanks is skip or keep"));
        obj.skipBlanks = v.toLower() == QLatin1String("skip");
    } else if (key == QLatin1String("commas")) {
        if (v.toLower() != QLatin1String("skip") && v.toLower() != QLatin1String("keep"))
            fail(line, QStringLiteral("commas is skip or keep"));
        obj.skipCommas = v.toLower() == QLatin1String("skip");
    } else if (key == QLatin1String("mark")) {
        const QString m = v.toLower();
        if (m == QLatin1String("check"))
            obj.mark = TickMark::Check;
        else if (m == QLatin1String("cross"))
            obj.mark = TickMark::Cross;
        else if (m == QLatin1String("fill"))
            obj.mark = TickMark::Fill;
        else
            fail(line, QStringLiteral("mark is check, cross or fill"));
    } else if (key == QLatin1String("on")) {
        obj.onValue = v;
    } else if (key == QLatin1String("file")) {
        obj.file = v;
    } else if (key == QLatin1String("reset")) {
        obj.reset = v;
    } else {
        fail(line, QStringLiteral("unknown attribute \"%1\"").arg(key));
    }
}

// The whole text has to be a number with a point as decimal mark, whatever the user's locale:
// `1,5`, `10mm` and an empty value are refused.
double Parser::number(const QString& text, int line) const
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        fail(line, QStringLiteral("\"%1\" is not a number").arg(text));
    return v;
}

// A percentage of a text's size or width, as a fraction.
double Parser::percentage(const QString& text, const QString& word, int line) const
{
    QString percent = text;
    if (percent.endsWith(QLatin1Char('%')))
        percent.chop(1);
    // `70` and `70%` both end as 0.7. The lower limit also catches a share written as a fraction,
    // such as 0.7, which would otherwise count as 0.7 percent.
    const double v = number(percent, line);
    if (v < 10 || v > 100)
        fail(line, QStringLiteral("%1 is a percentage from 10 to 100").arg(word));
    return v / 100;
}

QColor Parser::colour(const QString& text, int line) const
{
    // A text Qt does not know gives an invalid colour rather than an error, so it has to be
    // checked here to be reported with its line.
    const QColor c = QColor::fromString(text);
    if (!c.isValid())
        fail(line, QStringLiteral("\"%1\" is not a colour").arg(text));
    return c;
}

// Serves both stroke= and divider=, so the message speaks of a stroke for either.
LineStyle Parser::lineStyle(const QString& text, int line) const
{
    const QString s = text.toLower();
    if (s == QLatin1String("solid"))
        return LineStyle::Solid;
    if (s == QLatin1String("dot"))
        return LineStyle::Dot;
    if (s == QLatin1String("dash"))
        return LineStyle::Dash;
    if (s == QLatin1String("none"))
        return LineStyle::None;
    fail(line, QStringLiteral("a stroke is solid, dot, dash or none"));
}

}  // namespace

// The bytes are read as UTF-8. Messages show only the file's name, while pictures are looked up
// from its absolute folder, so they are found whatever the current directory is.
Layout LayoutParser::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        vb::Raise(vb::ErrNo::FileNotFound, QStringLiteral("Report layout not found: %1").arg(path));
    const QString text = QString::fromUtf8(file.readAll());
    const QFileInfo info(path);
    return parse(text, info.fileName(), info.absolutePath());
}

// For text that does not come from a file, sourceName is what messages show in place of a file
// name.
Layout LayoutParser::parse(const QString& text, const QString& sourceName, const QString& folder)
{
    return Parser(sourceName, folder).run(text);
}

}  // namespace reports
