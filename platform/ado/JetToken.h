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

    bool isWord(const char* keyword) const
    {
        return kind == Kind::Word && text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* symbol) const
    {
        return kind == Kind::Symbol && text == QLatin1String(symbol);
    }
    bool isName() const { return kind == Kind::Word || kind == Kind::BracketName; }
};

}  // namespace ado
