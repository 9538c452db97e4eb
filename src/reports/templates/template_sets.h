// Named sets of the four front-of-house templates, kept as data/rpt_template/rpt_<name>.zip.
#pragma once

#include <array>

#include "core/tdm.h"

namespace mensaro {

inline constexpr std::array kTemplatesOfASet = {"菜品预览打印", "催菜打印", "后厨打印", "结账打印"};

// A set's name for each of those templates; empty for none.
using TemplateSetChoice = std::array<QString, kTemplatesOfASet.size()>;

QStringList TemplateSetNames(const Tdm& dm);
TemplateSetChoice LastTemplateSetChoice(const Tdm& dm);

// Backs all templates up into report/<the moment>.zip, takes each of the four from its chosen set, saves the
// four as the set `save_as`, and remembers the choice. When a chosen set cannot be read, nothing changes.
void ApplyTemplateSets(Tdm& dm, const TemplateSetChoice& choice, const std::optional<QString>& save_as = {});

}  // namespace mensaro
