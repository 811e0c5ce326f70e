/*
 * Keeps, for each window box number, the list of form boxes that print its text, and hands that
 * list to FormTextRefusal when a text is checked.
 */
#include "core/returns/PrintedTextBoxes.h"

namespace returns {

PrintedTextBoxes& PrintedTextBoxes::add(int box, FormTextBox printed)
{
    // The first add for a box creates its list; later ones append, which keeps the order of
    // adding.
    m_printed[box].push_back(std::move(printed));
    return *this;
}

PrintedTextBoxes& PrintedTextBoxes::addPart(int box, std::span<const NumberedFormBoxes> forms, int part)
{
    // The stem "TextAddr" with part 1 names the object "TextAddr1".
    for (const NumberedFormBoxes& form : forms)
        add(box, {QString::fromLatin1(form.layout), QString::fromLatin1(form.objectStem) + QString::number(part),
                  QString::fromUtf8(form.formName)});
    return *this;
}

std::vector<int> PrintedTextBoxes::boxes() const
{
    std::vector<int> out;
    for (const auto& entry : m_printed)
        out.push_back(entry.first);
    return out;
}

const std::vector<FormTextBox>& PrintedTextBoxes::printedIn(int box) const
{
    static const std::vector<FormTextBox> none;
    // Looked up with find, so asking about an unknown box adds no entry that boxes() would then
    // report.
    const auto found = m_printed.find(box);
    return found != m_printed.end() ? found->second : none;
}

QString PrintedTextBoxes::refusal(int box, const QString& caption, const QString& text) const
{
    return FormTextRefusal(printedIn(box), caption, text);
}

}  // namespace returns
