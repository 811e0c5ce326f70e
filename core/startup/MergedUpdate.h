#pragma once

#include <QString>

// An update file merged whole that could not be removed afterwards (its
// folder may not be written): what it holds is remembered by its digest in
// the program folder, so that later starts pass it over rather than merge
// it again, until a file of other content takes its place.
namespace MergedUpdate {

// True when the file at `updatePath` holds what the last update merged
// whole and left behind held (its SHA-256 digest is the one kept in
// `programFolder`). False when nothing is kept or the file cannot be read.
bool AlreadyMerged(const QString& updatePath, const QString& programFolder);

// Keeps the digest of the file at `updatePath` in `programFolder`; false
// when it cannot be kept (the next start then merges the file again).
bool Remember(const QString& updatePath, const QString& programFolder);

// What the user reads once: the update is in, its file could not be
// removed, and what to do about it.
QString NotRemovedText(const QString& updatePath);

}  // namespace MergedUpdate
