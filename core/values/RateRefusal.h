#pragma once

#include <QString>

// A rate or percentage as a box holds it: a figure from 0 to 100. The Thai
// refusal of `text` typed into the box captioned `caption`, naming it and
// what it takes; empty when the text is a rate (an empty box too, which
// counts as nothing typed).
QString RateRefusal(const QString& caption, const QString& text);
