#pragma once

#include <QString>

namespace ado {

// One token of a statement in the old engine's dialect.
struct JetToken {
    enum class Kind {
        End,
        Word,          // a name or keyword: letters, digits and "_"
        BracketName,   // [any name]
        Number,        // 12, 1.5, .5, 1e3
        String,        // 'text' with '' for a quote
        QuotedString,  // "text": the old engine reads it as a literal, not a name
        Parameter,     // ?
        Symbol,        // ( ) , . ; = <> < > <= >= + - * / &
    };

    Kind kind = Kind::End;
    QString text;  // the name, the literal's value, the number or the symbol as written
    int position = 0;  // offset of its first character in the statement
    int end = 0;       // offset just after its last character

    // Keywords are given in lower case; a word matches ignoring letter case.
    bool isWord(const char* keyword) const
    {
        if (kind != Kind::Word)
            return false;
        qsizetype i = 0;
        for (; keyword[i]; ++i) {
            if (i >= text.size())
                return false;
            char16_t c = text.at(i).unicode();
            if (c >= u'A' && c <= u'Z')
                c = char16_t(c + (u'a' - u'A'));
            if (c != char16_t(keyword[i]))
                return false;
        }
        return i == text.size();
    }
    bool isSymbol(const char* symbol) const
    {
        if (kind != Kind::Symbol || text.at(0) != QLatin1Char(symbol[0]))
            return false;
        return symbol[1] ? text.size() == 2 && text.at(1) == QLatin1Char(symbol[1]) : text.size() == 1;
    }
    bool isName() const { return kind == Kind::Word || kind == Kind::BracketName; }
};

}  // namespace ado
