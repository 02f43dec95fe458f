#pragma once
// Rules every post-processor shares: the spindle speed range and the question lines of the header.
#include <array>
#include <string>
#include <string_view>

namespace quelor {

struct ConfigMachine;
struct Projet;

// Whether the machine has spindle ranges: `MGamme1` alone decides, blanks not counted.
bool GammesConfigurees(const ConfigMachine& config);

// The range code of a cycle. With no range configured (`MGamme1` blank) the code becomes empty.
// Otherwise a speed below range 1 is raised to its minimum, and the last of ranges 1 to 5 whose
// bounds hold the speed gives its code; when none does, the code stays what it was.
void ChoixGamme(const ConfigMachine& config, float& nRotation, std::string& codeGamme);

// One question line: `debut` (the opening "(", or a block number and "(" where a controller
// numbers them), the label, blanks up to column 22, then ": ", the answer and ")". A label that
// reaches column 22 takes ": " directly. Label and answer are comment text.
std::string LigneQuestion(std::string_view debut, std::string_view question, std::string_view reponse);

// The five question lines, each opened by "(".
std::array<std::string, 5> LignesQuestions(const ConfigMachine& config, const Projet& projet);

// The 27 cycle types: 1 to 16, 20 to 23, 30 to 33, 40 to 42.
bool TypeCycleConnu(int type);

}  // namespace quelor
