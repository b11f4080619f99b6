#pragma once

#include <string>
#include <vector>

#include "gui/core/TextRecorder.h"

namespace mojitally::Gui {

class Form;

// The characters of `texts`, each once in order of appearance, that no font of this system
// draws: neither the family a text asks for (after the substitutions Qt was given) nor any font
// that fontconfig would fall back on for it. Needs the application object.
std::u32string UncoveredCharacters(const std::vector<DrawnText>& texts);

// Paints `form` once on a TextRecorder and, when some of its characters would show as boxes,
// says so on standard error, naming the package that provides a font for them; at most once
// in the life of the program.
void WarnOfUncoveredCharacters(Form& form);

}  // namespace mojitally::Gui
