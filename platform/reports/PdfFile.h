#pragma once

#include <QString>

#include <functional>

class QPageLayout;
class QPainter;

namespace reports {

// Paints `pages` pages (at least one, blank when there are none) onto PDF
// pages of `layout` and writes the document whole in place of `path`: the
// file is replaced only once the document is complete, so a failure (a full
// disk) leaves an old file as it was and raises an error saying why. The
// file is its owner's alone, as it may hold identity numbers, and a name
// that is a symbolic link is replaced by the file, never written through.
void writePdf(const QString& path, const QPageLayout& layout, const QString& title, int pages,
              const std::function<void(QPainter& painter, int page)>& paintPage);
// The same with a paper for each page (a portrait cover before landscape
// pages): `layoutOf(page)`, the blank page taking that of page 0.
void writePdf(const QString& path, const std::function<QPageLayout(int page)>& layoutOf, const QString& title,
              int pages, const std::function<void(QPainter& painter, int page)>& paintPage);

}  // namespace reports
