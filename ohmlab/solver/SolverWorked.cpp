// The worked solution beside the form: its hooks into the designed window.
#include <QString>
#include <vector>

#include "SolverForm.h"
#include "ui/worked.h"

namespace ohm {

void SolverForm::attachWorked() {
    worked_ = new ui::WorkedLink(this, QStringLiteral("Form%1Worked").arg(d_.number),
                                 {solution_, phiResult_, currentResult_, circuitCurrent_},
                                 {phiResult_, currentResult_, circuitCurrent_},
                                 QStringLiteral("Решения пока нет: введите данные и нажмите «Решить»."));
}

// Keeps what the text needs; the text itself is written only when shown.
void SolverForm::followWorked(const Problem& problem, std::span<const Entry> rows, const Outcome& outcome,
                              const std::string& sep) {
    std::vector<std::string> texts;
    for (const Entry& e : rows) texts.insert(texts.end(), {std::string(e.typed), std::string(e.unit)});
    worked_->follow([problem, texts = std::move(texts), outcome, sep, arrow = d_.arrow] {
        std::vector<Entry> entries;
        for (size_t i = 0; i < texts.size(); i += 2) entries.push_back({texts[i], texts[i + 1]});
        const WorkedText t = worked(problem, entries, outcome, sep, arrow);
        return ui::WorkedText{QString::fromStdString(t.plain), QString::fromStdString(t.latex)};
    });
}

}  // namespace ohm
