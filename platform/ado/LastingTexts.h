#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace ado {

// Texts kept for as long as the program runs, each handed out as a QString
// over characters that are never freed (as QStringLiteral's are): a copy of
// it, and the end of a copy, touch no reference count. A text that a
// record cache reads again and again (a customer's name on each of its
// invoices, a date, a status) is handed out this way, so that a reader who
// takes it from each row, and lets it go, pays no atomic step for it either
// way, and may still keep it after the recordset is closed.
//
// Each distinct text is kept once, found by its UTF-8 bytes, until the
// texts kept fill the budget; a text met after that is converted as any
// other and shared by reference count. The empty text is never kept (its
// null-ness stays what the conversion gives). Safe to use from any thread.
class LastingTexts {
public:
    // What the program's own set keeps at most, in bytes of UTF-16 and
    // UTF-8 together.
    static constexpr qsizetype kProgramBudget = 16 * 1024 * 1024;

    explicit LastingTexts(qsizetype budget);
    ~LastingTexts();
    LastingTexts(const LastingTexts&) = delete;
    LastingTexts& operator=(const LastingTexts&) = delete;

    // The program's set, never destroyed: its texts outlive every holder.
    static LastingTexts& program();

    // The text of these UTF-8 bytes (as textOfUtf8 converts them): a kept
    // one where the budget allows, else a text of its own.
    QString text(QByteArrayView utf8);
    // True when `text` is held over characters this set keeps (a look at
    // every one of them, for checks).
    bool keeps(const QString& text) const;
    // The bytes the kept texts take.
    qsizetype used() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace ado
