#pragma once

#include "platform/reports/Page.h"

#include <QStringList>

#include <optional>

// Reading a laid-out page back in tests: its texts and where they stand.
namespace pageprobe {

inline QStringList texts(const reports::Page& page)
{
    QStringList out;
    for (const auto& item : page.items) {
        if (item.kind == reports::DrawKind::Text)
            out << item.text;
    }
    return out;
}

inline std::optional<reports::DrawItem> find(const reports::Page& page, const QString& text)
{
    for (const auto& item : page.items) {
        if (item.kind == reports::DrawKind::Text && item.text == text)
            return item;
    }
    return std::nullopt;
}

inline std::optional<reports::DrawItem> findLast(const reports::Page& page, const QString& text)
{
    for (auto it = page.items.rbegin(); it != page.items.rend(); ++it) {
        if (it->kind == reports::DrawKind::Text && it->text == text)
            return *it;
    }
    return std::nullopt;
}

inline int count(const reports::Page& page, reports::DrawKind kind)
{
    int n = 0;
    for (const auto& item : page.items)
        n += item.kind == kind;
    return n;
}

}  // namespace pageprobe
